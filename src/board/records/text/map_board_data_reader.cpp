/*
 * Builds a MapBoardData from the texts of one board record. The constructor hands each text to its
 * own reader, which splits it and stores the values straight into the board. ReadCells gives each
 * cell to a CellReader, which takes the first token as the content and the later ones as marks
 * laid over it. The drop readers depend on that, since they fill only generators that the cells
 * have already added. A broken text, such as one naming a cell off the board, ends in a
 * LevelFormatError thrown from the constructor.
 */
#include <cctype>

#include "board/records/map_board_data.hpp"
#include "board/records/map_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"

namespace plosk {
namespace {

using namespace level_text;

constexpr size_t kCellCount = kAllPositions.size();
constexpr int kRailImageCount = 16;

// Two digits that name a cell.
BoardPosition PositionAt(std::string_view text, size_t index) {
  const BoardPosition position{DigitAt(text, index), DigitAt(text, index + 1)};
  if (!position.IsOnBoard()) Reject("a cell off the board", text);
  return position;
}

// The text -1 sets nothing, so the field keeps the value it had.
void SetUnlessMinusOne(int& field, std::string_view number) {
  if (number != "-1") field = LenientInt(number);
}

// Reads the tokens of one cell.
class CellReader {
 public:
  CellReader(MapBoardData& board, BoardPosition cell) : board(board), cell(cell) {}

  void Read(std::string_view item) {
    const std::vector<std::string> tokens = Split(item, ':');
    if (tokens[0] == "0") {
      board.slots[cell] = false;
      return;
    }
    // ReadContent and ReadMark look at token[0] without a check, so an empty token must not reach
    // them.
    if (std::ranges::any_of(tokens, &std::string::empty)) Reject("an empty token", item);
    ReadContent(tokens[0]);
    // The number after the block is its order. The loop below meets it too, but a bare number
    // matches no mark.
    if (MapData::IsNumberChocolate(board.blocks[cell]) && tokens.size() > 1)
      board.inOrder[cell] = LenientInt(tokens[1]);
    for (size_t i = 1; i < tokens.size(); ++i) ReadMark(tokens[i]);
  }

 private:
  void ReadContent(std::string_view token) {
    if (token[0] == 'E') board.chips[cell] = MapBoardData::kNoChip;
    if (token[0] == 'O') board.blocks[cell] = MapData::GetBlockTypeFromString(token);
    if (token[0] == 'N' && token != "N-1") ReadPiece(token);
  }

  void ReadPiece(std::string_view token) {
    // DigitAt would read a letter as 0, so without this check a piece with no digit would pass as
    // colour 0.
    if (token.size() < 2 || !std::isdigit(static_cast<unsigned char>(token[1]))) Reject("no colour", token);
    board.chips[cell] = DigitAt(token, 1);
    if (token.size() > 2) board.powerUps[cell] = MapData::GetPowerupFromLetter(token[2]);
  }

  // Marks that are not known are passed over, so that older builds can read newer levels.
  void ReadMark(std::string_view token) {
    if (token.starts_with("RBN")) return ReadRibbon(token);
    if (token.starts_with("YARN")) return ReadYarn(token);
    if (token.starts_with("RAIL")) return ReadRail(token);
    if (token.starts_with("TN")) return SetUnlessMinusOne(board.tunnel[cell], Chars(token, 2, 1));
    if (token[0] == 'D') return ReadGravity(token);
    if (token[0] == 'O') return ReadBlocker(token);
    if (token[0] == 'R' && token.size() == 4) return ReadRescueFigure(token);

    if (token.starts_with("SAFE")) board.safeObsSlot[cell] = true;
    if (token[0] == 'J') board.jellyTile[cell] = true;
    if (token == "MK") board.milkTile[cell] = true;
    if (token == "WH") board.wallsH[cell] = true;
    if (token == "WV") board.wallsV[cell] = true;
    if (token == "G") board.AddGeneratorDropList(cell);
    if (token == "GS") board.AddGeneratorSpecialDropList(cell);
    if (token == "B1" || token == "B2") board.rockCandyTile[cell] = DigitAt(token, 1);
    if (token == "BDS") board.bringDownGenerator[cell] = true;
    if (token == "BDE") board.bringDownGoal[cell] = true;
  }

  void ReadRibbon(std::string_view token) {
    // RBN03.1 is shape 3 with knot 1: the shape takes characters 3 and 4, and only a text of seven
    // characters has a knot.
    SetUnlessMinusOne(board.ribbon[cell], Chars(token, 3, 2));
    if (token.size() == 7) board.knot[cell] = DigitAt(token, 6);
  }

  void ReadYarn(std::string_view token) {
    board.yarn[cell] = true;
    if (token.size() == 6) board.clothButton[cell] = DigitAt(token, 5);
  }

  void ReadRail(std::string_view token) {
    const BoardPosition next = PositionAt(token, 4);
    board.SetRailNextPosition(cell.x, cell.y, next.x, next.y);
    // RAIL3405 leads to (3, 4) with image 5; the six-character RAIL34 keeps the image that the
    // board has.
    if (token.size() == 8) SetUnlessMinusOne(board.railImage[cell], token.substr(6));
    CheckRange(board.railImage[cell], 0, kRailImageCount, token);
  }

  void ReadGravity(std::string_view token) {
    for (DropDirection direction : AllOf<DropDirection>()) {
      // The names begin with four different letters, so one at most matches. In DLL the first L is
      // the direction and the last is the lock.
      if (NameOf(direction).starts_with(Chars(token, 1, 1))) board.dropDirection[cell] = direction;
    }
    if (token.size() == 3 && token[2] == 'L') board.dropLock[cell] = true;
  }

  void ReadBlocker(std::string_view token) {
    board.blocks[cell] = MapData::GetBlockTypeFromString(token);
    if (board.blocks[cell] != IBlockType::PastryBag) return;
    const std::vector<std::string> parts = Parts(token, '.', 3);
    board.param1[cell] = LenientInt(parts[1]);
    board.param2[cell] = LenientInt(parts[2]);
  }

  void ReadRescueFigure(std::string_view token) {
    const int width = DigitAt(token, 2);
    const int height = DigitAt(token, 3);
    if (width > 0 && height > 0) board.SetRescueBear(cell.x, cell.y, width, height);
  }

  MapBoardData& board;
  BoardPosition cell;
};

void ReadCells(MapBoardData& board, std::string_view text) {
  const std::vector<std::string> items = Split(text, ',');
  if (items.size() != kCellCount) LogWarning("{} - block size is not {}", items.size(), kCellCount);
  // A short text is only logged and its remaining cells keep their defaults; a long one would run
  // past the top row.
  if (items.size() > kCellCount) Reject("too many cells", text);
  for (int i = 0; i < std::ssize(items); ++i) CellReader(board, {i % kBoardSize, i / kBoardSize}).Read(items[i]);
}

void ReadGate(std::string_view text, int& x, int& y) {
  if (text.size() > 2) return;  // "-1-1": there is no gate.
  const BoardPosition gate = PositionAt(text, 0);
  x = gate.x;
  y = gate.y;
}

void ReadRoad(MapBoardData& board, std::string_view text) {
  const std::vector<std::string> gates = Parts(text, ':', 2);
  ReadGate(gates[0], board.gateEnterX, board.gateEnterY);
  ReadGate(gates[1], board.gateExitX, board.gateExitY);
}

void ReadMovingAreas(MapBoardData& board, std::string_view text) {
  for (const std::string& item : Split(text, ',')) {
    const std::vector<std::string> parts = Parts(item, ':', 2);
    const BoardPosition start = PositionAt(parts[0], 0);
    const BoardPosition target = PositionAt(parts[0], 2);
    // 0123:45 has start (0, 1), target (2, 3), width 4 and height 5.
    board.listMovingSlot.push_back({start.x, start.y, target.x, target.y, DigitAt(parts[1], 0), DigitAt(parts[1], 1)});
  }
}

void ReadRotatingAreas(MapBoardData& board, std::string_view text) {
  for (const std::string& item : Split(text, ',')) {
    const std::vector<std::string> parts = Parts(item, ':', 2);
    const BoardPosition centre = PositionAt(parts[0], 0);
    const int size = DigitAt(parts[1], 0);
    // 44:3C is centre (4, 4) and size 3 with isClockwork set; any other letter clears it. isGrid
    // follows from the size alone, so the text does not carry it.
    board.listRotationSlot.push_back(
        {centre.x, centre.y, size, /*isClockwork=*/Chars(parts[1], 1, 1) == "C", /*isGrid=*/size % 2 == 0});
  }
}

void ReadColourWeights(MapBoardData& board, std::string_view text) {
  const std::vector<std::string> weights = Split(text, ',');
  if (weights.size() > board.dropBlockProb.size()) Reject("too many colour weights", text);
  // The size check above keeps this from writing past the array. With fewer weights the last ones
  // keep their defaults.
  std::ranges::transform(weights, board.dropBlockProb.begin(), Weight);
}

// The entries of a drop list, after the prefix that names its generator.
std::vector<std::string> DropEntries(std::string_view item, size_t prefixLength) {
  std::vector<std::string> entries = Split(item, ':');
  entries[0] = std::string(After(entries[0], prefixLength));
  return entries;
}

void ReadWeightedDrops(MapBoardData& board, std::string_view item) {
  // In GS|34 the cell is (3, 4), and the first entry starts at index 6. A list for a cell without
  // such a generator is ignored.
  auto* generator = board.dicGeneratorSpecialDropBlock.Find({DigitAt(item, 3), DigitAt(item, 4)});
  if (!generator) return;
  for (const std::string& entry : DropEntries(item, 6)) {
    const std::vector<std::string> parts = Parts(entry, '-', 2);
    const int index = GetGeneratorSpecialBlockIndex(parts[0]);
    if (index < 0) Reject("a piece that cannot be dropped by weight", entry);
    // The token picks the slot, so the order of differing entries does not matter, and slots that
    // are not named keep their values.
    generator->dropBlocks[index].SetToken(parts[0]);
    generator->dropBlocks[index].prob = Weight(parts[1]);
  }
}

void ReadFixedDrops(MapBoardData& board, std::string_view item) {
  auto* generator = board.dicGeneratorDropBlock.Find({DigitAt(item, 0), DigitAt(item, 1)});
  if (!generator) return;
  const std::vector<std::string> entries = DropEntries(item, 3);
  for (size_t i = 0; i < entries.size(); ++i) {
    // A 0 keeps the slot as it is. It is skipped before the bounds check, so extra zeros at the
    // end are accepted.
    if (entries[i] == "0") continue;
    if (i >= generator->dropBlocks.size()) Reject("too many drops", item);
    generator->dropBlocks[i].SetToken(entries[i]);
  }
}

void ReadDrops(MapBoardData& board, std::string_view text) {
  for (const std::string& item : Split(text, ',')) {
    // Short items are passed over, among them the empty one after the comma that ToRecord leaves
    // when there are no weighted drops.
    if (item.size() >= 4) (item.starts_with("GS|") ? ReadWeightedDrops : ReadFixedDrops)(board, item);
  }
}

void ReadParameters(MapBoardData& board, std::string_view text) {
  const std::array fields{&board.tutorial1X, &board.tutorial1Y, &board.tutorial2X, &board.tutorial2Y};
  for (const std::string& item : Split(text, '/')) {
    const std::vector<std::string> parts = Split(item, ':');
    if (!item.starts_with("Tutorial") || parts.size() != 2) continue;
    const std::vector<std::string> values = Split(parts[1], ',');
    if (values.size() != fields.size()) continue;
    // Tutorial:3,4,5,4 sets the first cell to (3, 4) and the second to (5, 4); a value may be -1
    // or a board coordinate.
    for (size_t i = 0; i < fields.size(); ++i) *fields[i] = CheckRange(LenientInt(values[i]), -1, kBoardSize - 1, item);
  }
}

}  // namespace

MapBoardData::MapBoardData(const PacketGameMapData& record) {
  const auto read = [this](std::string_view text, auto reader) {
    // An empty text and NULL both leave that part of the board at its defaults.
    if (!text.empty() && text != "NULL") reader(*this, text);
  };
  read(record.road, ReadRoad);
  read(record.board_data, ReadCells);
  read(record.moving, ReadMovingAreas);
  read(record.rotation, ReadRotatingAreas);
  read(record.drop_block_prob, ReadColourWeights);
  read(record.drop, ReadDrops);  // After the cells, which say where the generators are.
  read(record.map_param, ReadParameters);
}

}  // namespace plosk
