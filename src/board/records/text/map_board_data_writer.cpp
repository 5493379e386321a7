/*
 * Writes a MapBoardData back into the texts that its constructor reads. ToRecord asks separate
 * methods for the texts; the cell text comes from one CellWriter per cell, which gathers tokens in
 * a fixed order and joins them with colons. The reader finds many values by their index or by the
 * length of the token, so digits, padding and separators here must change together with the
 * reader. The goal is passed down because the bring-down marks are written only for goals that
 * BringsObjectsDown accepts.
 */
#include <fmt/format.h>

#include "board/records/map_board_data.hpp"
#include "board/records/map_data.hpp"

namespace plosk {
namespace {

using Tokens = std::vector<std::string>;

std::string Joined(const Tokens& tokens, std::string_view separator) {
  return fmt::to_string(fmt::join(tokens, separator));
}

template <class Area>
std::string AreasText(const std::vector<Area>& areas) {
  Tokens items;
  for (const Area& area : areas) items.push_back(area.GetJsonFormat());
  return Joined(items, ",");
}

// Level 0 adds nothing and 2 adds .2; the reader detects the suffix by the token's length, so a
// level must have one digit.
std::string Suffix(int level) { return level > 0 ? fmt::format(".{}", level) : ""; }

// Writes the tokens of one cell, always in the same order.
class CellWriter {
 public:
  CellWriter(const MapBoardData& board, BoardPosition cell) : board(board), cell(cell), block(board.blocks[cell]) {}

  std::string Write(GoalTarget goal) {
    const bool exists = board.slots[cell];
    // The reader treats the first token as the content and the later ones as marks, so this one
    // must come first.
    tokens = {exists ? Content() : "0"};
    if (exists) WriteFeedAndCover();
    WriteFloors();
    if (exists) WriteMarks(goal);
    if (board.wallsH[cell]) tokens.emplace_back("WH");
    if (board.wallsV[cell]) tokens.emplace_back("WV");
    return Joined(tokens, ":");
  }

 private:
  // A bag's parameters are read only from a later token, so such a bag leaves the first one to the piece.
  bool IsBagWithParameters() const {
    return block == IBlockType::PastryBag && (board.param1[cell] != 0 || board.param2[cell] != 0);
  }

  std::string Content() const {
    std::string blocker = MapData::GetBlockJsonFormat(block);
    // The order number must directly follow the blocker, where the reader looks for it.
    if (MapData::IsNumberChocolate(block)) return fmt::format("{}:{}", blocker, board.inOrder[cell]);
    // A blocker that includes a chip goes on to the piece below, which then takes the first token.
    if (!blocker.empty() && !MapData::IsBlockTypeIncludingChip(block) && !IsBagWithParameters()) return blocker;

    const int colour = board.chips[cell];
    if (board.powerUps[cell] != Powerup::None) {
      return MapData::GetChipJsonFormat(MapData::GetChipTypeFromPower(board.powerUps[cell]), colour);
    }
    if (colour == MapBoardData::kRandomChip) return "R";
    return colour < 0 ? "E" : fmt::format("N{}", colour);
  }

  void WriteFeedAndCover() {
    // A cell with both kinds of generator is written as GS alone.
    if (board.dicGeneratorSpecialDropBlock.Contains(cell)) {
      tokens.emplace_back("GS");
    } else if (board.dicGeneratorDropBlock.Contains(cell)) {
      tokens.emplace_back("G");
    }
    // An unlocked downward fall gets no token. A locked downward cell gives DDL, an unlocked left
    // one DL.
    if (board.dropDirection[cell] != DropDirection::Down || board.dropLock[cell]) {
      tokens.push_back(fmt::format("D{:.1}{}", NameOf(board.dropDirection[cell]), board.dropLock[cell] ? "L" : ""));
    }
    if (block == IBlockType::ChocolateJail) tokens.push_back(MapData::GetBlockJsonFormat(block));
    // Both numbers are written even if one is 0, as in O6.2.0, because the reader needs three
    // parts.
    if (IsBagWithParameters()) tokens.push_back(fmt::format("O6.{}.{}", board.param1[cell], board.param2[cell]));
    if (const RescueGingerManSize size = board.rescueGinerManSize[cell]; size != RescueGingerManSize::Null) {
      tokens.push_back(
          fmt::format("RB{}{}", Utils::GetRescueGingerManSizeWidth(size), Utils::GetRescueGingerManSizeHeight(size)));
    }
  }

  void WriteFloors() {
    if (board.rockCandyTile[cell] > 0) tokens.push_back(fmt::format("B{}", board.rockCandyTile[cell]));
    if (board.jellyTile[cell]) tokens.emplace_back("J");
    if (board.milkTile[cell]) tokens.emplace_back("MK");
  }

  void WriteMarks(GoalTarget goal) {
    // A cell with both flags is written as BDS; with another goal neither flag reaches the text.
    if (BringsObjectsDown(goal) && (board.bringDownGenerator[cell] || board.bringDownGoal[cell])) {
      tokens.emplace_back(board.bringDownGenerator[cell] ? "BDS" : "BDE");
    }
    if (const BoardPosition* next = board.dicRailNextPosition.Find(cell); next && board.rail[cell]) {
      const int image = board.railImage[cell];
      // Two digits for the image give RAIL3405 the eight characters by which the reader knows that
      // an image is there; image 0 is left out.
      tokens.push_back(fmt::format("RAIL{}{}{}", next->x, next->y, image > 0 ? fmt::format("{:02}", image) : ""));
    }
    if (board.safeObsSlot[cell]) tokens.emplace_back("SAFE");
    if (board.tunnel[cell] > 0) tokens.push_back(fmt::format("TN{}", board.tunnel[cell]));
    if (board.ribbon[cell] > 0)
      tokens.push_back(fmt::format("RBN{:02}{}", board.ribbon[cell], Suffix(board.knot[cell])));
    if (board.yarn[cell]) tokens.push_back("YARN" + Suffix(board.clothButton[cell]));
  }

  const MapBoardData& board;
  BoardPosition cell;
  IBlockType block;
  Tokens tokens;
};

}  // namespace

std::string MapDataMovingSlot::GetJsonFormat() const {
  // Each number must be a single digit, since the reader picks them by position.
  return fmt::format("{}{}{}{}:{}{}", startX, startY, targetX, targetY, width, height);
}

std::string MapDataRotationSlot::GetJsonFormat() const {
  return fmt::format("{}{}:{}{}", centerX, centerY, size, isClockwork ? "C" : "R");
}

PacketGameMapData MapBoardData::ToRecord(int gid, int mid, GoalTarget goal) const {
  const std::string fixedDrops = GetGeneratorDropJsonFormat();
  return {.board_data = GetBoardJsonFormat(goal),
          .drop = (fixedDrops.empty() ? "" : fixedDrops + ",") + GetGeneratorSpecialDropJsonFormat(),
          .drop_block_prob = GetDropBlockProbJsonFormat(),
          .gid = gid,
          .map_param = GetMapParamJsonFormat(),
          .mid = mid,
          .moving = GetMovingJsonFormat(),
          .road = GetRoadJsonFormat(),
          .rotation = GetRotaitonJsonFormat()};
}

std::string MapBoardData::GetBoardJsonFormat(GoalTarget goal) const {
  Tokens cells;
  // Rows go from y = 0 upwards and x runs fastest, which is the order in which ReadCells counts
  // the items.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) cells.push_back(GetSlotInfoJsonFormat(x, y, goal));
  }
  return Joined(cells, ",");
}

std::string MapBoardData::GetSlotInfoJsonFormat(int x, int y, GoalTarget goal) const {
  return CellWriter(*this, {x, y}).Write(goal);
}

std::string MapBoardData::GetRoadJsonFormat() const {
  return fmt::format("{}{}:{}{}", gateEnterX, gateEnterY, gateExitX, gateExitY);
}

std::string MapBoardData::GetMovingJsonFormat() const { return AreasText(listMovingSlot); }

std::string MapBoardData::GetRotaitonJsonFormat() const { return AreasText(listRotationSlot); }

std::string MapBoardData::GetDropBlockProbJsonFormat() const { return fmt::to_string(fmt::join(dropBlockProb, ",")); }

std::string MapBoardData::GetGeneratorDropJsonFormat() const {
  Tokens items;
  for (const auto& [cell, generator] : dicGeneratorDropBlock) {
    // A list of nothing but random values is left out; the G token in the cell text marks its
    // generator.
    if (!generator.IsAllRandomValue()) items.push_back(generator.GetJsonFormat(cell));
  }
  return Joined(items, ",");
}

std::string MapBoardData::GetGeneratorSpecialDropJsonFormat() const {
  Tokens items;
  for (const auto& [cell, generator] : dicGeneratorSpecialDropBlock) items.push_back(generator.GetJsonFormat(cell));
  return Joined(items, ",");
}

std::string MapBoardData::GetMapParamJsonFormat() const {
  const std::array cells{tutorial1X, tutorial1Y, tutorial2X, tutorial2Y};
  // One -1 among the four is enough to leave the whole entry out.
  return std::ranges::count(cells, -1) > 0 ? "" : fmt::format("Tutorial:{}", fmt::join(cells, ","));
}

}  // namespace plosk
