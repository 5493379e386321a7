#pragma once

#include <optional>
#include <string>

#include "board/records/map_data.hpp"

namespace plosk {

// The palettes. The same key may mean different things in two of them, as "Eraser" does.
PLOSK_ENUM(MenuType, Drop, Slot, Direction, Block, Obstacle, Mode, Collect);

// Applies the palettes' tools to the cells of a board record. Most tools take away what they find already there.
class CellEditor {
 public:
  void Apply(MapBoardData& board, BoardPosition cell, MenuType menu, const std::string& key);
  // The right click. Gravity, milk, gates, the tutorial, the safe mark and areas stay.
  static void Clear(MapBoardData& board, BoardPosition cell);

  // A rail cell that has just been placed, and whose successor the next click names.
  std::optional<BoardPosition> selectedRailPosition;
  // What a new pastry bag is given.
  int turnCount = 1;
  int numCount = 1;

 private:
  void ApplyDirection(MapBoardData& board, BoardPosition cell, const std::string& key);
  void ApplyObstacle(MapBoardData& board, BoardPosition cell, const std::string& key) const;
  void LinkRail(MapBoardData& board, BoardPosition cell);
};

// How many of a goal's things the board holds; 0 for a kind that cannot be counted beforehand.
int CountForGoal(const MapBoardData& board, CollectBlockType goal);

}  // namespace plosk
