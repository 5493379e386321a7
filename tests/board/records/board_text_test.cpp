/*
 * Board records are read into MapBoardData and written back, and the two texts are compared. Most
 * cases need just one cell, which CellsStartingWith pads to a whole board and Rewritten turns into
 * text again. Spellings that the reader forgives come back in their usual form, while broken ones
 * must throw LevelFormatError.
 */
#include <gmock/gmock.h>

#include "board/records/map_data.hpp"

namespace plosk {
namespace {

// The cell at (0, 0), among random ones.
std::string CellsStartingWith(const std::string& cell) {
  // The loop starts at 1 because the cell under test is the first. The total must match the board:
  // with "R,R" as the cell the text has one cell too many and is refused.
  std::string text = cell;
  for (size_t i = 1; i < kAllPositions.size(); ++i) text += ",R";
  return text;
}

MapBoardData BoardWith(const std::string& cell) { return MapBoardData({.board_data = CellsStartingWith(cell)}); }

std::string Rewritten(const std::string& cell) {
  return BoardWith(cell).GetSlotInfoJsonFormat(0, 0, GoalTarget::BringDown);
}

// The options of a cell must stand here in the order in which they are written, as the comparison
// is by text. The last token pins that order for a cell with many options at once.
TEST(BoardText, EveryCellTokenIsWrittenBackAsItWasRead) {
  for (const char* cell :
       {"0",        "R",          "E",        "N1",
        "N6",       "N2H",        "N3V",      "N4B",
        "N0W",      "N0L",        "N0D",      "N0R",
        "N0O",      "R:G",        "E:GS",     "R:DR",
        "R:DL",     "R:DU",       "R:DDL",    "R:DLL",
        "R:RB12",   "R:RB84",     "R:B1",     "R:B2",
        "R:J",      "R:MK",       "R:BDS",    "R:BDE",
        "R:SAFE",   "R:TN3",      "R:RBN07",  "R:RBN12.2",
        "R:YARN",   "R:YARN.3",   "R:WH",     "R:WV",
        "N1:DL:O1", "O6",         "O13.3:2",  "R:O6.2.3",
        "R:RAIL10", "R:RAIL0116", "O8.H3:WV", "N5H:G:DRL:O1:RB24:B2:J:MK:BDS:RAIL0107:SAFE:TN1:RBN01.1:YARN.1:WH:WV"}) {
    EXPECT_EQ(Rewritten(cell), cell);
  }
}

// The numbers pin the values of the enumerators, so inserting one in the middle fails here. A
// surplus part may be ignored, as in O8.H2.C2, which reads as 22 just like O8.H2, and the unknown
// O14 gives 0.
TEST(BoardText, BlockerTokensNameTheirKinds) {
  const std::pair<const char*, int> cases[] = {
      {"O1", 1},        {"O3.6", 8},   {"O2.1", 9},      {"O5", 15},       {"O4", 16},       {"O7", 17},
      {"O6", 18},       {"O8.H2", 22}, {"O8.H3.C1", 26}, {"O8.H1.B1", 27}, {"O8.H2.B2", 31}, {"O8.H3.B3", 35},
      {"O9", 36},       {"O10", 39},   {"O12", 40},      {"O8.G1.T1", 42}, {"O8.S2.T1", 46}, {"O8.B3.T1", 50},
      {"O11.2.H3", 56}, {"O13.0", 69}, {"O13.6", 75},    {"O8.H2.C2", 22}, {"O14", 0}};
  for (const auto& [token, value] : cases) EXPECT_EQ(ToInt(MapData::GetBlockTypeFromString(token)), value) << token;
  // Types without a text of their own are skipped; for the rest the written token must lead back
  // to the same type.
  for (IBlockType type : AllOf<IBlockType>()) {
    const std::string token = MapData::GetBlockJsonFormat(type);
    if (!token.empty()) EXPECT_EQ(MapData::GetBlockTypeFromString(token), type) << token;
  }
}

// A blank cell loses its options, unknown options are dropped, a blocker that holds no piece drops
// the colour, and options given in another order are sorted.
TEST(BoardText, LooseSpellingsAreUnderstood) {
  const std::pair<const char*, const char*> cases[] = {
      {"0:WH:J", "0"},      {"N-1", "R"},    {"N2Q", "N2"},       {"R:DXL", "R:DDL"},
      {"R:FUTURE:GX", "R"}, {"R:RB35", "R"}, {"N1:O2.2", "O2.2"}, {"R:WV:J:G", "R:G:J:WV"}};
  for (const auto& [cell, written] : cases) EXPECT_EQ(Rewritten(cell), written) << cell;
}

TEST(BoardText, CellsAreListedFromTheBottomRow) {
  // With nine cells to a row, the tenth token is the cell at (0, 1), and its RAIL12 leads to
  // column 1, row 2. The text stops after ten cells, yet the last corner of the board still has a
  // slot.
  const MapBoardData board({.board_data = "R,N2,R,R,R,R,R,R,R,N5:RAIL12"});
  EXPECT_EQ(board.chips(1, 0), 2);
  EXPECT_EQ(board.chips(0, 1), 5);
  EXPECT_EQ(*board.dicRailNextPosition.Find({0, 1}), (BoardPosition{1, 2}));
  EXPECT_TRUE(board.slots(8, 8));
}

TEST(BoardText, AWholeRecordIsWrittenBackAsItWasRead) {
  std::string cells = CellsStartingWith("R:G");
  // The six characters from index 3 are ",R,R,R", so the first four cells become G, GS, G and GS
  // while the count of cells stays the same. The drop text names a list for just the first of each
  // kind, 00 and 10.
  cells.replace(3, 6, ",R:GS,R:G,R:GS");
  const PacketGameMapData record{.board_data = cells,
                                 .drop = "00=N1:0:N2B:0:0:0:N0W,GS|10=N1-10:N6V-1:N0W-5,",
                                 .drop_block_prob = "10,0,30,20,20,20",
                                 .gid = 7,
                                 .map_param = "Tutorial:3,4,3,5",
                                 .mid = 2,
                                 .moving = "2436:32,0818:11",
                                 .road = "45:48",
                                 .rotation = "44:3C,11:2R"};
  const MapBoardData board(record);
  EXPECT_EQ(board.ToRecord(7, 2, GoalTarget::Score), record);
  EXPECT_EQ(board.dicGeneratorDropBlock.Find({0, 0})->dropBlocks[2], (MapDataDropBlock{2, ChipType::SimpleBomb}));
  // The weights after the dashes add up: 10 + 1 + 5 = 16.
  EXPECT_EQ(board.dicGeneratorSpecialDropBlock.Find({1, 0})->TotalProb(), 16);
  EXPECT_EQ(board.listMovingSlot[0], (MapDataMovingSlot{2, 4, 3, 6, 3, 2}));
  // A board made from nothing must survive the same round trip.
  EXPECT_EQ(MapBoardData(MapBoardData().ToRecord(1, 1, GoalTarget::Score)), MapBoardData());
}

// Unlike the loose spellings, these have a part missing or a number out of range: RAIL90 points at
// column 9, while columns run from 0 to 8.
TEST(BoardText, BrokenTextsAreRefused) {
  for (const char* cell : {"",        "R:",       "R::J",       "N",        "NX",    "R:D",     "R:TN", "R:RBN1",
                           "R:RAIL1", "R:RAIL90", "R:RAIL0117", "R:O6",     "O2",    "O2.x",    "O2.9", "O2.0",
                           "O3.7",    "O13.7",    "O11.7.H1",   "O11.1.H4", "O8.H4", "O8.H2.C", "R,R"}) {
    EXPECT_THROW(BoardWith(cell), LevelFormatError) << cell;
  }
  // The first cell is both kinds of generator, so a drop text of either kind has a cell to belong
  // to and is refused for its own contents: an eighth entry where seven fit, a piece that may not
  // drop there, or a missing weight.
  const std::string generators = CellsStartingWith("R:G:GS");
  const PacketGameMapData records[] = {{.road = "45"},
                                       {.road = "45:4"},
                                       {.road = "49:48"},
                                       {.moving = "243:32"},
                                       {.moving = "2496:32"},
                                       {.rotation = "44:3"},
                                       {.drop_block_prob = "1,1,1,1,1,1,"},
                                       {.drop_block_prob = "2000000000"},
                                       {.drop_block_prob = "-1"},
                                       {.map_param = "Tutorial:3,4,3,9"},
                                       {.board_data = generators, .drop = "00=N1:0:0:0:0:0:0:N1"},
                                       {.board_data = generators, .drop = "GS|00=N0D-5"},
                                       {.board_data = generators, .drop = "GS|00=N1"}};
  for (const PacketGameMapData& record : records)
    EXPECT_THROW(MapBoardData{record}, LevelFormatError) << ToJson(record);
}

}  // namespace
}  // namespace plosk
