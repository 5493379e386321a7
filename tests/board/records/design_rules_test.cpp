/*
 * Small levels are built from six cells at the top left of the board, and the rules must name the
 * fault and the cell where it lies. LevelText makes the level, and FaultOf reads it, runs one of
 * two checks and returns the message of the error or "none". CheckDesignRules is the strict check,
 * while CheckPlayRules lets unwinnable levels through. The last test sends a refused level through
 * the running game.
 */
#include "board/records/design_rules.hpp"

#include <gmock/gmock.h>

#include "board/records/text/level_file.hpp"
#include "engine/core/strings.hpp"
#include "support/game_test.hpp"

namespace plosk {
namespace {

struct Case {
  std::string goal, collect;
  // The first three cells of the top row and of the row below it.
  std::string top, below;
  // Part of the expected message, or "none" for a level that passes.
  std::string fault;
  std::string road = "";
};

// Row 0 of the text is the top of the board, y = 8, and cells are named by column and then row.
// The second cell of `top` is therefore cell 18, and the one under it cell 17.
Json LevelText(const Case& c) {
  std::vector<std::string> rows(kBoardSize, ". . . . . . . . .");
  rows[0] = c.top + " . . . . . .";
  rows[1] = c.below + " . . . . . .";
  Json board{{"rows", rows}};
  if (!c.road.empty()) board["road"] = c.road;
  return {
      {"goal", c.goal}, {"moves", 9}, {"stars", {1, 2, 3}}, {"collect", c.collect}, {"boards", Json::array({board})}};
}

// The level is parsed outside the try, so a slip in the text of a case fails the test with an
// exception instead of passing for a fault of design.
std::string FaultOf(const Case& c, void (*check)(const MapData&) = CheckDesignRules) {
  const LevelFile file = LevelFile::Parse(LevelText(c).dump(), 1);
  try {
    check(MapData(file.level, file.boards));
    return "none";
  } catch (const LevelFormatError& error) {
    return error.what();
  }
}

TEST(DesignRules, NameWhatIsWrongAndWhere) {
  const Case cases[] = {
      {"Score", "N1:5", "R:G R R", "R R R", "none"},
      {"Score", "N1:0", "R:G R R", "R R R", "no collect goal"},
      {"Score", "N1:5,N0L:1", "R:G R R", "R R R", "never counted"},
      {"Score", "N1:5", "R R R", "R R R", "no generator"},
      {"Score", "N1:5", "R:G R:DR R", "R R:DU R:DL", "board 1: cell 17: gravity runs in a ring"},
      {"Score", "N1:5", "R:G R R", "R R:RAIL27 R:O1:RAIL17", "cell 27: a jail"},
      {"Score", "N1:5", "R:G R O3.1", "R R R", "none"},
      {"Score", "N1:5", "R:G E:RBN01.1 E:RBN05", "E:RBN01 R E:RBN06", "board 1: cell 07: a ribbon has no knot"},
      {"Score", "N1:5", "R:G E:RBN01.1 E:RBN05", "R E:RBN01 E:RBN06", "none"},
      {"Score", "N1:5", "R:G E:RBN01.1 E:RBN05.2", "R E:RBN01 E:RBN06", "cell 28: a knot needs a straight ribbon"},
      {"Jelly", "J:5", "R:G R R", "R:J R R", "none"},
      {"Jelly", "J:4", "R:G R R", "R:J R:RAIL27 R:RAIL17", "more jelly"},
      {"Jelly", "J:1", "R:G R R", "R R:J:RAIL27 R:RAIL17", "off the rails"},
      {"BringDown", "N0D:1", "R:G R:BDS R", "R R:BDE R", "cell 18: BDS"},
      {"BringDown", "N0D:1", "R:G:BDS R R", "R R R", "BDE is missing"},
      {"CollectCracker", "N0O:1", "R:G:BDS R R", "R:BDE R R", "milk carton"},
      {"CollectCracker", "N0O:1", "R:G:BDS R R", "R:BDE R:MK O10", "above the milk"},
      {"TumbleVale", "O5:1", "R:G R:B1 O5", "R R R", "cell 17: a gate", "17:08"},
      {"TumbleVale", "O5:1", "R:G R O5", "R R R", "needs rock candy", "07:08"},
      {"TumbleVale", "O5:2", "R:G R:B1 O5", "R R R", "all of its friends", "07:08"},
      {"RescueGingerMan", "RB:1", "R:G R:RB12 R:B1", "R R R", "cell 18: nothing covers"},
      {"RescueGingerMan", "N1:1", "R:G R:RB12 R", "R R:B1 R", "needs an RB goal"},
  };
  // The match is by substring, so a case may give just the telling words, with or without the
  // board and the cell.
  for (const Case& c : cases) EXPECT_THAT(FaultOf(c), testing::HasSubstr(c.fault));
}

// The ring runs from 18 right to 28, down to 27 by the usual gravity, left to 17 and up to 18
// again.
const Case kRing{"Score", "N1:5", "R:G R:DR R", "R R:DU R:DL", "board 1: cell 17: gravity runs in a ring"};

// The game plays a board that only empties, or a level that cannot be won, but not one whose pieces circle for good.
TEST(DesignRules, PlayNeedsOnlyGravityThatComesToAnEnd) {
  // The second level has neither a goal to collect nor a generator, both faults under the strict
  // rules. In the third the flow from 18 goes right to 28 and then up off the board, so it ends.
  const Case cases[] = {
      kRing,
      {"Score", "N1:0", "R R R", "R R R", "none"},
      {"Score", "N1:5", "R:G R:DR R:DU", "R R R:DL", "none"},
  };
  for (const Case& c : cases) EXPECT_THAT(FaultOf(c, CheckPlayRules), testing::HasSubstr(c.fault));
}

// It is refused as any level that does not read is, and the game plays on.
TEST_F(GameTest, ALevelWhoseGravityRunsInARingIsNotPlayed) {
  const TemporaryFolder folder;
  WriteFile(folder.path / "ring.json", LevelText(kRing).dump());
  const Json answer = Try("level " + (folder.path / "ring.json").string());
  EXPECT_FALSE(answer["ok"]);
  EXPECT_EQ(log.Count("cannot be played: board 1: cell 17: gravity runs in a ring"), 1);
  // Another level must still start and take a move after the refusal.
  Do({"level 2", "autoplay 1"});
}

}  // namespace
}  // namespace plosk
