/*
 * MapData is tested from its options and goals through the tables of stored levels to the first
 * fill and the grid for digging. The tables are static, so each fixture that fills them empties
 * them again afterwards. They arrive either as records or as unread text behind a loader, from
 * which a level is read when asked for. The later tests need no tables and work on boards made in
 * place, where InitForGamePlay must come before pieces are generated.
 */
#include "board/records/map_data.hpp"

#include <fmt/format.h>

#include <gmock/gmock.h>

#include "board/records/level_rows.hpp"
#include "engine/core/random.hpp"

namespace plosk {
namespace {

using testing::Contains;
using testing::ElementsAre;

MapData LevelWith(GoalTarget goal, std::string options, std::string collect = "") {
  return MapData({.collect_data = collect, .game_mode = ToInt(goal), .map_mode = options}, {});
}

// Each goal keeps the options that concern it, and the others are gone when the level is written.
// Short lists are filled up: 50/50 gains a third number, and 1/2 is followed by four zeros.
TEST(MapData, OptionsApplyOnlyToTheirGoals) {
  const std::string options = "ReducingMoveCount:3,KeepShow:2,Prob:50/50,Direction:4,ThrowProb:1/2";
  const std::pair<GoalTarget, const char*> cases[] = {
      {GoalTarget::Score, "ReducingMoveCount:3,"},
      {GoalTarget::CollectCracker, "ReducingMoveCount:3,KeepShow:2,Prob:50/50/34"},
      {GoalTarget::Digging, "ReducingMoveCount:3,Direction:4"},
      {GoalTarget::RescueVS, "ReducingMoveCount:3,ThrowProb:1/2/0/0/0/0"}};
  for (const auto& [goal, written] : cases) EXPECT_EQ(LevelWith(goal, options).GetParamJsonFormat(), written);
  EXPECT_THROW(LevelWith(GoalTarget::BringDown, "KeepShow"), LevelFormatError);
}

// The bad entry still uses up its place, so O8.2, third in the text, is found at index 2. N5:9 is
// sound but comes after the last place and is dropped.
TEST(MapData, BadAndSurplusCollectGoalsAreSkipped) {
  const MapData level = LevelWith(GoalTarget::Score, "", "N2:10,bad,O8.2:3,RB:1,N5:9");
  EXPECT_EQ(level.collectBlocks[2].GetCollectBlockType(), CollectBlockType::DiggingTreasure_G2);
  EXPECT_EQ(level.GetRescueGingerManCount(), 1);
  EXPECT_EQ(level.GetCollectJsonFormat(), "N2:10,O8.2:3,RB:1");
}

class LevelTables : public testing::Test {
 protected:
  LevelTables() {
    // Level 1 is listed twice with different counts of boards, and level 4 has no board at all.
    MapData::ReceiveServerGameData(std::vector<PacketGameLevelData>{{.gid = 1, .map_count = 2, .res_level = 3},
                                                                    {.gid = 1, .map_count = 9},
                                                                    {.gid = 2, .map_count = 1},
                                                                    {.gid = 3, .map_count = 1},
                                                                    {.gid = 4, .map_count = 1},
                                                                    {.gid = 46, .map_count = 1},
                                                                    {.gid = 10000}});
    // The boards of level 1 come in the wrong order, and mids 0 and 3 lie outside its count of
    // two. Level 2 has no colour with a weight, and the road of level 3 does not read.
    MapData::ReceiveServerMapData(std::vector<PacketGameMapData>{{.gid = 1, .mid = 2, .road = "22:22"},
                                                                 {.gid = 1, .mid = 1, .road = "11:11"},
                                                                 {.gid = 1, .mid = 0},
                                                                 {.gid = 1, .mid = 3},
                                                                 {.drop_block_prob = "0,0,0,0", .gid = 2, .mid = 1},
                                                                 {.gid = 3, .mid = 1, .road = "x"}});
  }
  ~LevelTables() override {
    MapData::ReceiveServerGameData({});
    MapData::ReceiveServerMapData({});
  }
};

TEST_F(LevelTables, ALevelIsBuiltFromItsFirstRecordAndItsBoardsInOrder) {
  const MapData level(1);
  ASSERT_EQ(level.SubMapCount(), 2);
  // The road 11:11 belongs to mid 1, which shows that boards are ordered by mid and not by their
  // place in the table.
  EXPECT_EQ(level.listBoardData[0].gateEnterX, 1);
  EXPECT_EQ(level.ToRecord(), MapData::dicServerGameData[1]);
  EXPECT_TRUE(MapData::IsHardLevel(1));
  EXPECT_EQ(MapData::MaxEpisode, 2);
}

TEST_F(LevelTables, OnlySoundLevelsAreLoadedForPlay) {
  EXPECT_NE(MapData::LoadForPlay(1), nullptr);
  // Level 5 is not in the tables, and a level that cannot be loaded gives null here rather than an
  // exception.
  for (int gid : {2, 3, 4, 5}) EXPECT_EQ(MapData::LoadForPlay(gid), nullptr) << gid;
  EXPECT_NO_THROW(MapData(2)) << "the editor must be able to open a level without colours";
  EXPECT_THROW(MapData(4), MissingBoardsError);
}

// The first argument is the target and the second the source. Level 2 has one stored board, so the
// first of the two pasted boards replaces it and the second counts as new.
TEST_F(LevelTables, APastedLevelIsAnUnsavedEditOfItsTarget) {
  const MapData level = MapData::CopyAndPasteGameData(2, 1);
  EXPECT_EQ(level.gid, 2);
  EXPECT_EQ(level.receivedServerMapCount, 1);
  EXPECT_FALSE(level.listBoardData[0].isNewMap);
  EXPECT_TRUE(level.listBoardData[1].isNewMap);
  // The stored level 2 must be untouched until the paste is saved.
  EXPECT_EQ(MapData(2).SubMapCount(), 1);
}

// Tables handed to the levels as stored ones are, unread until a level is asked for.
class UnreadLevels : public testing::Test {
 protected:
  using Texts = std::shared_ptr<const std::pair<std::string, std::string>>;

  // The texts are shared because the loaders below capture the pointer by value: the tables are
  // read after they are handed over, and the strings must live as long as the loader does.
  static Texts Tables(std::string levels, std::string boards) {
    return std::make_shared<const std::pair<std::string, std::string>>(std::move(levels), std::move(boards));
  }
  static MapData::UnreadLevels Rows(const Texts& texts) {
    return JoinLevelRows(SplitLevelRows(texts->first, "game"), SplitLevelRows(texts->second, "map"), texts);
  }
  void TearDown() override {
    MapData::ReceiveServerGameData({});
    MapData::ReceiveServerMapData({});
  }
};

// A stored or downloaded table is split into rows by the level that each names first, and a row is read as the last
// it names. One that names two is refused, rather than stored as another level's: a chain of them nested the read of
// each level in the one before, and two megabytes of tables ran out of stack.
TEST_F(UnreadLevels, ARowThatNamesTwoLevelsIsRefused) {
  constexpr int kLevels = 20'000;
  constexpr std::string_view kBoard = R"("drop_block_prob": "1,1,1,1,1,1")";
  std::string levels = "[", boards = "[";
  for (int gid = 1; gid <= kLevels; ++gid) {
    levels += fmt::format(R"({}{{"gid": {}, "game_mode": 0, "map_count": 1}})", gid == 1 ? "" : ",", gid);
    // The row of level 1 ends by naming level 2, that of level 2 names level 3, and so on. The
    // last row names its own level twice, which is no contradiction, so that level must still
    // load.
    boards += fmt::format(R"({}{{"gid": {}, "mid": 1, {}, "gid": {}}})", gid == 1 ? "" : ",", gid, kBoard,
                          gid < kLevels ? gid + 1 : gid);
  }
  const Texts texts = Tables(levels + "]", boards + "]");
  MapData::ReceiveUnreadTables([texts](bool, bool) { return Rows(texts); });
  EXPECT_EQ(MapData::LoadForPlay(1), nullptr);
  EXPECT_EQ(MapData::LoadForPlay(kLevels - 1), nullptr);
  const auto last = MapData::LoadForPlay(kLevels);
  ASSERT_NE(last, nullptr);
  // Six equal weights make six colours, so the board was read from its own row.
  EXPECT_EQ(last->listBoardData.at(0).GetChipCount(), 6);
}

// A table written by hand may list its levels out of order or one twice: the first record of a level counts, and its
// boards go with it wherever they stand, while a board of a level not listed is dropped.
TEST_F(UnreadLevels, LevelsOutOfOrderKeepTheirFirstRecordAndTheirBoards) {
  // The boards differ in their number of colours, five for level 3 and four for level 1, so a
  // board given to the wrong level would show in GetChipCount.
  const Texts texts = Tables(R"([{"gid": 3, "game_mode": 0, "map_count": 1, "move_count": 25},
                                 {"gid": 1, "game_mode": 0, "map_count": 1, "move_count": 10},
                                 {"gid": 3, "game_mode": 0, "map_count": 1, "move_count": 31}])",
                             R"([{"gid": 3, "mid": 1, "drop_block_prob": "1,1,1,1,1"},
                                 {"gid": 2, "mid": 1, "drop_block_prob": "1,1,1,1,1,1"},
                                 {"gid": 1, "mid": 1, "drop_block_prob": "1,1,1,1"}])");
  MapData::ReceiveUnreadTables([texts](bool, bool) { return Rows(texts); });
  EXPECT_EQ(MapData::LevelCount(), 2);
  EXPECT_FALSE(MapData::IsListed(2));
  const auto third = MapData::LoadForPlay(3);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->moveCount, 25);
  EXPECT_EQ(third->listBoardData.at(0).GetChipCount(), 5);
  EXPECT_EQ(MapData(1).listBoardData.at(0).GetChipCount(), 4);
  // Reading the levels must not change how many are listed.
  EXPECT_EQ(MapData::LevelCount(), 2);
}

// A row found damaged as a level is read has the tables read afresh, which lets go of the levels read before: a paste
// onto a level already read, from one whose row does not read, must ask for its target only after its source.
TEST_F(UnreadLevels, APasteFromALevelThatDoesNotReadKeepsItsTarget) {
  // The text "one" where a number belongs is what makes the row of level 2 unreadable.
  const Texts texts =
      Tables(R"([{"gid": 1, "game_mode": 0, "map_count": 1}, {"gid": 2, "game_mode": 0, "map_count": "one"}])",
             R"([{"gid": 1, "mid": 1, "drop_block_prob": "1,1,1,1,1,1"}, {"gid": 2, "mid": 1}])");
  // The flags are ignored and the same tables come back each time, so level 2 stays unreadable
  // when the tables are read afresh.
  MapData::ReceiveUnreadTables([texts](bool, bool) { return Rows(texts); });
  ASSERT_TRUE(MapData::IsListed(1));
  const MapData pasted = MapData::CopyAndPasteGameData(1, 2);
  // What the target already had must survive the failed read of the source: it is a stored level
  // with one stored board.
  EXPECT_EQ(pasted.gid, 1);
  EXPECT_FALSE(pasted.isNewLevel);
  EXPECT_EQ(pasted.receivedServerMapCount, 1);
}

// The same, as new boards arrive: a level found damaged while they are taken must not let go of those taken before.
TEST_F(UnreadLevels, NewBoardsOverALevelThatDoesNotReadAreAllKept) {
  const Texts stored =
      Tables(R"([{"gid": 1, "game_mode": 0, "map_count": 1}, {"gid": 2, "game_mode": 0, "map_count": "one"}])",
             R"([{"gid": 1, "mid": 1, "drop_block_prob": "1,1,1,1,1,1"}, {"gid": 2, "mid": 1}])");
  // The built-in levels differ in the sound count for level 2, and the boards are the same text as
  // the stored ones.
  const Texts builtIn = Tables(
      R"([{"gid": 1, "game_mode": 0, "map_count": 1}, {"gid": 2, "game_mode": 0, "map_count": 1}])", stored->second);
  MapData::ReceiveUnreadTables(
      [stored, builtIn](bool levelsDamaged, bool) { return Rows(levelsDamaged ? builtIn : stored); });
  // Level 1 comes first, so its new board is already taken when level 2 is found damaged.
  MapData::ReceiveServerMapData(std::vector<PacketGameMapData>{{.drop_block_prob = "1,1,1,1,1", .gid = 1, .mid = 1},
                                                               {.drop_block_prob = "1,1,1,1", .gid = 2, .mid = 1}});
  // The stored board of level 1 has six colours, so a count of five can come only from the new
  // one.
  EXPECT_EQ(MapData(1).listBoardData.at(0).GetChipCount(), 5);
  EXPECT_EQ(MapData(2).listBoardData.at(0).GetChipCount(), 4);
}

TEST(FirstFill, MakesNoLineOfThreeAndNoSquare) {
  // The fill is random, so many seeds are tried, and the failure message names the one to repeat.
  for (int seed = 0; seed < 200; ++seed) {
    SeedRandom(seed);
    MapData level;
    MapBoardData& board = level.CurrentMapBoardData();
    // Two equal neighbours are set beforehand, so the fill must also avoid completing a line or a
    // square with pieces it did not choose.
    board.chips(4, 4) = board.chips(5, 4) = 1;
    board.InitForGamePlay(level);
    board.FirstChipGeneration();
    for (const auto [x, y] : kAllPositions) {
      const auto same = [&](int dx, int dy) {
        // The slot is asked for first, so that chips is not read beyond the edge of the board.
        return board.GetSlot(x + dx, y + dy) && board.chips(x + dx, y + dy) == board.chips(x, y);
      };
      ASSERT_THAT(board.chips(x, y), testing::AnyOf(0, 1, 2, 3));
      // Looking right and up is enough, since each line or square is met from its left or bottom
      // end as the loop visits all cells.
      ASSERT_FALSE((same(1, 0) && same(2, 0)) || (same(0, 1) && same(0, 2)) || (same(1, 0) && same(0, 1) && same(1, 1)))
          << "seed " << seed << " at " << x << "," << y;
    }
  }
}

TEST(FirstFill, GivesPiecesOnlyToCellsThatHoldOne) {
  MapData level;
  // Just the sixth colour has a weight, so a generated piece is a 5. Colours count from 1 in the
  // text and from 0 after the fill: N1H ends as 0, and O13.3:1 as 2.
  MapBoardData board({.board_data = "0,E,O2.1,E:O1,O13.3:1,O13.3:2,N1H,R", .drop_block_prob = "0,0,0,0,0,5"});
  board.InitForGamePlay(level);
  board.FirstChipGeneration();
  std::vector<int> chips;
  for (int x = 0; x < 8; ++x) chips.push_back(board.chips(x, 0));
  // From the left: no cell, an empty one and a blocker without a piece stay at -1. The empty cell
  // under O1 does get a piece, while O13.3:2 holds none although O13.3:1 does.
  EXPECT_THAT(chips, ElementsAre(-1, -1, -1, 5, 2, -1, 0, 5));
  // With a single colour to draw from there is no other to give, so the excluded one comes back.
  EXPECT_EQ(board.GetRandomChipExceptOneColor(5), 5);
}

// Each source gets the colour that it lacks. The weights have none for N5, index 4, which is then
// added 20 times; the generator's list lacks N3, since N4H already counts for the fourth colour,
// and gets it with weight 30.
TEST(MapBoardData, TheBonusPhaseAddsAColourThatDoesNotDropYet) {
  MapData level;
  MapBoardData board(
      {.board_data = "R:GS", .drop = "GS|00=N1-1:N2-1:N4H-1:N5-1:N6-1", .drop_block_prob = "1,1,1,1,0,1"});
  board.InitForGamePlay(level);
  board.AddChipTypeInRandomList(board.dicGeneratorSpecialDropBlock);
  EXPECT_THAT(board.dropRandomChipColor, Contains(4).Times(20));
  EXPECT_EQ(board.GetGeneratorSpecialDropJsonFormat(), "GS|00=N1-1:N2-1:N3-30:N5-1:N6-1:N4H-1");
}

TEST(BoardAreas, CoverTheCellsWhereTheyStand) {
  // The moving area is given by its top left cell: from (2, 6), three wide and two high, it covers
  // columns 2 to 4 and rows 5 and 6. The turning area of size 2 covers columns and rows 3 and 4.
  MapBoardData board({.moving = "2624:32", .rotation = "44:2C"});
  EXPECT_TRUE(board.listRotationSlot[0].Rect().Contains(3, 3));
  EXPECT_FALSE(board.listRotationSlot[0].Rect().Contains(4, 5));
  MapDataMovingSlot& area = board.listMovingSlot[0];
  EXPECT_TRUE(area.Rect().Contains(4, 5));
  EXPECT_FALSE(area.Rect().Contains(5, 6));
  // After the move the area hangs from (2, 4), so it covers rows 3 and 4.
  area.MoveEndGamePlay();
  EXPECT_TRUE(area.Rect().Contains(2, 3));
}

// The grid holds the boards after the first one: three boards make it 18 wide when digging
// sideways, not 27. In directions 1 and 3 the second board lies at the far end, at 9, and in 2 and
// 4 at the origin.
TEST(DigGrid, StacksTheFurtherBoardsInTheDiggingDirection) {
  const std::pair<int, BoardPosition> firstFurtherBoardAt[] = {{1, {0, 9}}, {2, {0, 0}}, {3, {9, 0}}, {4, {0, 0}}};
  for (const auto& [direction, origin] : firstFurtherBoardAt) {
    MapData level;
    level.diggingScrollDirection = direction;
    // The second board is marked by its first two cells, a blank one and a 3, so its corner can be
    // found in the grid. The 3 is still counted from 1, as no fill has run.
    level.listBoardData = {MapBoardData(), MapBoardData({.board_data = "0,N3"}), MapBoardData()};
    level.InitForDiggingMode();
    EXPECT_EQ(level.widthDig, direction <= 2 ? 9 : 18);
    EXPECT_EQ(level.blocksDig[origin], IBlockType::DiggingBlank);
    EXPECT_EQ(level.chipsDig[origin.Toward(Side::Right)], 3);
  }
}

}  // namespace
}  // namespace plosk
