#pragma once

#include <array>

#include "board/records/board_position.hpp"
#include "board/records/chip_type.hpp"

namespace plosk {

// What the rules of matching need to know of a board at one instant. A swap can be tried on a copy.
class BoardSnapshot {
 public:
  struct Piece {
    ChipType type = ChipType::None;
    int color = -1;
    int potential = 0;
    bool isMatchable = false;
    bool isImmune = false;

    bool operator==(const Piece&) const = default;
  };

  struct Cell {
    Piece piece;
    // The cell exists and is no tunnel.
    bool isOpen = false;
    bool canBeCrush = false;
    bool hasBlocker = false;
    bool hasWallRight = false;
    bool hasWallAbove = false;

    bool operator==(const Cell&) const = default;
  };

  Cell& operator[](BoardPosition at) { return cells[at.x * kBoardSize + at.y]; }
  const Cell& operator[](BoardPosition at) const { return cells[at.x * kBoardSize + at.y]; }
  bool operator==(const BoardSnapshot&) const = default;

 private:
  std::array<Cell, kAllPositions.size()> cells;
};

}  // namespace plosk
