/*
 * Checks the boosters a player can press during a level: which cells they clear, what they leave
 * alone, and what they cost. Press stocks two of a type and taps its button; a second tap on a
 * cell then aims it where it needs a target. Stock, moves and colours are compared once the effect
 * has run.
 */
#include "gameloop/level_test.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playtest/level_reader.hpp"

namespace plosk {
namespace {

using enum BoosterType;

class BoosterTest : public LevelTest {
 protected:
  // Presses the button, with two in stock, once the bar has slid in.
  void Press(BoosterType type) {
    PlayerDataManager::Instance().UpdateBoosterData(type, 2);
    Do("wait 1.5");
    Do(fmt::format("tap {}", NameOf(type)));
  }

  static int Stock(BoosterType type) { return PlayerDataManager::Instance().GetBoosterCount(type); }
};

TEST_F(BoosterTest, EachClearsItsCellsSparesGoalPiecesAndCostsNoMove) {
  struct Case {
    BoosterType type;
    std::string target;
    // "0" is a piece without a colour.
    Rows left;
    int spent = 1;
  };
  // The target sits in the middle of 341, 1?3, 414. A hammer on N2 removes it and the 4 above
  // drops in, giving 3_1, 143, 414. A hammer on a goal piece changes nothing and is not used up,
  // while a wider booster is spent and clears around it.
  const Case cases[] = {
      {Hammer, "N2", {"3_1", "143", "414"}},     {Hammer, "N2H", {"___", "341", "414"}},
      {Hammer, "O2.1", {"3_1", "143", "414"}},   {Hammer, "N0D", {"341", "103", "414"}, 0},
      {Hammer, "N0O", {"341", "103", "414"}, 0}, {HBomb, "N2", {"___", "341", "414"}},
      {HBomb, "N2V", {"___", "3_1", "4_4"}},     {HBomb, "N2:O1", {"_4_", "321", "414"}},
      {HBomb, "N0O", {"_4_", "301", "414"}},     {VBomb, "N2", {"3_1", "1_3", "4_4"}},
      {VBomb, "N2H", {"___", "3_1", "4_4"}},     {VBomb, "O2.1", {"3_1", "1_3", "4_4"}},
      {VBomb, "N0D", {"3_1", "1_3", "404"}},     {CandyPack, "N2", {"___", "___", "___"}},
      {CandyPack, "N2B", {"___", "___", "___"}}, {CandyPack, "N2:O1", {"___", "___", "_2_"}},
      {CandyPack, "N0O", {"___", "___", "_0_"}},
  };
  for (const auto& [type, target, left, spent] : cases) {
    SCOPED_TRACE(fmt::format("{} on {}", NameOf(type), target));
    // A move out of the lines' way keeps off the shuffle, and nothing slides sideways.
    Play({Board({". . . . N5 N5 N6 N5", ".", "N3:DDL N4:DDL N1:DDL", "N1:DDL " + target + ":DDL N3:DDL", "N4 N1 N4"})});
    Press(type);
    Do({"cell 1 1", type == CandyPack ? "wait 3.6" : "wait 2.5", "expect level.moves 50"});
    EXPECT_EQ(Colours(3, 3), left);
    EXPECT_EQ(2 - Stock(type), spent);
  }
}

TEST_F(BoosterTest, TheShuffleMovesOnlyLoosePlainPieces) {
  Play({Board({"N1 N1 N2 N1 N3", "N2 N3 N4 N3 N4", "N3 N4 N2 N4 N1", "N5B N6:O1 N0D N1 N2"})});
  const Rows before = Colours(5, 4);
  Press(Shuffle);
  Do({"wait 2", "settle", "expect level.moves 50", "expect level.score 0"});
  EXPECT_NE(Colours(5, 4), before);
  // The special, the jailed piece and the goal piece must keep their cells while the rest change
  // places.
  EXPECT_EQ((Rows{Cell(0, 0), Cell(1, 0), Cell(2, 0)}), (Rows{"N5B", "N6:O1", "N0D"}));
  EXPECT_EQ(Stock(Shuffle), 1);
  level_reader::CheckBoard();
}

TEST_F(BoosterTest, AnEmptyShuffleShowsItsPriceInCoinsAndIsBoughtAndRunInOnePress) {
  Boot("--pref CCC=5");
  Play({Board({"N1 N1 N2 N1 N3", "N2 N3 N4 N3 N4", "N3 N4 N2 N4 N1"})});
  PlayerDataManager::Instance().UpdateBoosterData(Shuffle, 0);
  const Rows before = Colours(5, 3);
  // The price is 3, so 5 coins become 2. The booster bought is used at once, so the stock ends at
  // 0.
  Do({"wait 1.5", R"(expect texts has "x 3")", "tap Shuffle", "wait 2", "settle", "expect coins 2"});
  EXPECT_NE(Colours(5, 3), before);
  EXPECT_EQ(Stock(Shuffle), 0);
}

}  // namespace
}  // namespace plosk
