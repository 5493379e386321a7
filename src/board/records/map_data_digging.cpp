/*
 * Copies the boards after the first into one long grid per layer, for levels that scroll from
 * board to board. InitForDiggingMode fixes the size first, since Stack allocates each grid from
 * it, and OriginOf then gives every board its own stretch. The first board is left out.
 */
#include "board/records/map_data.hpp"

namespace plosk {
namespace {

// These numbers are stored in the level's Direction option, so their order is fixed.
enum DigDirection { kDown = 1, kUp, kLeft, kRight };

bool IsVertical(int direction) { return direction == kDown || direction == kUp; }

bool IsHorizontal(int direction) { return direction == kLeft || direction == kRight; }

// Where the bottom left cell of a further board lies in the dig grid.
BoardPosition OriginOf(const MapData& level, int board) {
  const int direction = level.diggingScrollDirection;
  // With four boards, up or right puts boards 1, 2, 3 at places 0, 1, 2; down or left puts them at
  // 2, 1, 0.
  const int place = direction == kUp || direction == kRight ? board - 1 : level.SubMapCount() - 1 - board;
  return IsVertical(direction) ? BoardPosition{0, place * kBoardSize} : BoardPosition{place * kBoardSize, 0};
}

// One layer of the dig grid, with `valueAt(board, cell)` for each cell of the further boards.
template <class Read>
auto Stack(const MapData& level, Read valueAt) {
  // The call inside decltype is never run; it only yields the element type.
  Grid<decltype(valueAt(MapBoardData(), BoardPosition()))> grid(level.widthDig, level.heightDig);
  for (int board = 1; board < level.SubMapCount(); ++board) {
    const BoardPosition origin = OriginOf(level, board);
    for (BoardPosition cell : kAllPositions) {
      grid(origin.x + cell.x, origin.y + cell.y) = valueAt(level.listBoardData[board], cell);
    }
  }
  return grid;
}

template <class Value>
Grid<Value> Stack(const MapData& level, Grid<Value> MapBoardData::* layer) {
  return Stack(level, [layer](const MapBoardData& board, BoardPosition cell) { return (board.*layer)[cell]; });
}

}  // namespace

void MapData::SetWidthDigAndHeightDig() {
  // A level without boards gives length 0 instead of a negative one.
  const int length = std::max(SubMapCount() - 1, 0) * kBoardSize;
  if (IsVertical(diggingScrollDirection)) std::tie(widthDig, heightDig) = std::pair(MaxWidth, length);
  if (IsHorizontal(diggingScrollDirection)) std::tie(widthDig, heightDig) = std::pair(length, MaxHeight);
}

void MapData::InitForDiggingMode() {
  // OriginOf would treat an unknown direction as horizontal, so nothing is built for one.
  if (!IsVertical(diggingScrollDirection) && !IsHorizontal(diggingScrollDirection)) return;
  SetWidthDigAndHeightDig();
  // Only this layer marks cells without a slot; the others copy whatever the board holds there.
  blocksDig = Stack(*this, [](const MapBoardData& board, BoardPosition cell) {
    return board.slots[cell] ? board.blocks[cell] : IBlockType::DiggingBlank;
  });
  chipsDig = Stack(*this, &MapBoardData::chips);
  tunnelDig = Stack(*this, &MapBoardData::tunnel);
  dropDirectionDig = Stack(*this, &MapBoardData::dropDirection);
  dropLockDig = Stack(*this, &MapBoardData::dropLock);
  rockCandyTileDig = Stack(*this, &MapBoardData::rockCandyTile);
  powerUpsDig = Stack(*this, &MapBoardData::powerUps);
  param1Dig = Stack(*this, &MapBoardData::param1);
  param2Dig = Stack(*this, &MapBoardData::param2);
}

}  // namespace plosk
