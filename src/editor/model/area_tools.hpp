#pragma once

#include "board/records/map_board_data.hpp"

// The settings of the next area to place, and where on a board it may go.
namespace plosk {

struct MovingAreaTool {
  // An area starts at this cell, its top left one.
  static bool IsPlaced(const MapBoardData& board, BoardPosition at);
  // It overlaps no other, and every cell of it that is on the board is still on the board when moved.
  bool Fits(const MapBoardData& board, BoardPosition at) const;
  // Removes the area there, or places one if it fits.
  void Toggle(MapBoardData& board, BoardPosition at) const;

  MovingDirection direction = MovingDirection::Right;
  int movingCount = 2;
  int sizeWidth = 1;
  int sizeHeight = 1;

  bool operator==(const MovingAreaTool&) const = default;
};

// An area of odd size is centred on its cell, one of even size on the cell's lower left corner.
struct RotatingAreaTool {
  // The area with that centre, or null.
  static const MapDataRotationSlot* Placed(const MapBoardData& board, BoardPosition at);
  // It lies wholly on the board and overlaps no other.
  bool Fits(const MapBoardData& board, BoardPosition at) const;
  void Toggle(MapBoardData& board, BoardPosition at) const;
  bool IsGrid() const { return size % 2 == 0; }

  int size = 2;
  bool isClockwise = true;

  bool operator==(const RotatingAreaTool&) const = default;
};

}  // namespace plosk
