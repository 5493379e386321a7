/*
 * Decides whether a moving or a turning area may sit at a cell, and places or removes it. In both
 * tools Toggle first looks for an area already anchored at the cell and removes it; otherwise Fits
 * has the last word before the board record gains a new one. The board owns the areas, while the
 * tools hold just the settings for the next one.
 */
#include "editor/model/area_tools.hpp"

namespace plosk {
namespace {

template <class Areas>
bool IsTaken(const Areas& areas, BoardPosition cell) {
  return std::ranges::any_of(areas, [cell](const auto& area) { return area.Rect().Contains(cell.x, cell.y); });
}

}  // namespace

bool MovingAreaTool::IsPlaced(const MapBoardData& board, BoardPosition at) {
  return std::ranges::any_of(board.listMovingSlot,
                             [at](const auto& area) { return BoardPosition{area.startX, area.startY} == at; });
}

bool MovingAreaTool::Fits(const MapBoardData& board, BoardPosition at) const {
  // The sides stand in the order of the direction's integer values, which index the array; at()
  // throws for a value beyond the four.
  const BoardPosition step =
      BoardPosition{}.Toward(std::array{Side::Right, Side::Top, Side::Left, Side::Bottom}.at(ToInt(direction)));
  const CellRect area{at.x, at.y, sizeWidth, sizeHeight};
  return std::ranges::all_of(kAllPositions, [&](BoardPosition cell) {
    const BoardPosition moved{cell.x + step.x * movingCount, cell.y + step.y * movingCount};
    // Cells outside the area pass at once. Overlap is tested where the area starts, not where it
    // lands.
    return !area.Contains(cell.x, cell.y) || (moved.IsOnBoard() && !IsTaken(board.listMovingSlot, cell));
  });
}

void MovingAreaTool::Toggle(MapBoardData& board, BoardPosition at) const {
  if (IsPlaced(board, at)) return board.RemoveMovingSlot(at.x, at.y);
  if (Fits(board, at)) board.AddMovingSlot(at.x, at.y, direction, sizeWidth, sizeHeight, movingCount);
}

const MapDataRotationSlot* RotatingAreaTool::Placed(const MapBoardData& board, BoardPosition at) {
  for (const MapDataRotationSlot& area : board.listRotationSlot) {
    // The pointer leads into the board's own list, so use it before that list changes.
    if (BoardPosition{area.centerX, area.centerY} == at) return &area;
  }
  return nullptr;
}

bool RotatingAreaTool::Fits(const MapBoardData& board, BoardPosition at) const {
  const CellRect area = MapDataRotationSlot{at.x, at.y, size, isClockwise, IsGrid()}.Rect();
  const auto isFreeInside = [&](BoardPosition cell) {
    return area.Contains(cell.x, cell.y) && !IsTaken(board.listRotationSlot, cell);
  };
  // kAllPositions holds board cells only, so an area that sticks out comes up short: size 3 with
  // one column outside counts 6, not 9.
  return std::ranges::count_if(kAllPositions, isFreeInside) == size * size;
}

void RotatingAreaTool::Toggle(MapBoardData& board, BoardPosition at) const {
  if (Placed(board, at)) return board.RemoveRotationSlot(at.x, at.y);
  if (Fits(board, at)) board.AddRotationSlot(IsGrid(), at.x, at.y, size, isClockwise);
}

}  // namespace plosk
