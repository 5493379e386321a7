#pragma once

#include <bitset>
#include <optional>

#include "engine/memory/fixed_list.hpp"
#include "gameloop/rules/board_snapshot.hpp"

namespace plosk {

// The cells of a match: a row and a column of the board at most.
using MatchCells = FixedList<BoardPosition, 2 * kBoardSize - 1>;

// A match as seen from one of its cells, the centre.
struct Solution {
  BoardPosition centre;
  int color = 0;
  // The unbroken pieces of that colour to the left, to the right, below and above.
  int negH = 0, posH = 0, negV = 0, posV = 0;
  // The weight of its pieces. Of two matches the heavier is resolved first.
  int potential = 0;

  bool IsHorizontal() const { return negH + posH >= 2; }
  bool IsVertical() const { return negV + posV >= 2; }
  // The special piece that the match leaves; None for a plain three.
  ChipType Reward() const;
  bool IsCreateItemBlock() const { return Reward() != ChipType::None; }
  // Outward to the right, left, top and bottom, and last the centre.
  MatchCells Cells() const;
};

// The match through a cell, if there is one.
std::optional<Solution> MatchAnaliz(const BoardSnapshot& board, BoardPosition centre);

// Rows and columns of a board. A match through a cell reads only the cell's own row and column, so where a board held
// no match, a match after some cells have changed can only cross the lines through them.
struct BoardLines {
  std::bitset<kBoardSize> rows, columns;

  static BoardLines All();
  void Mark(BoardPosition at) {
    rows.set(at.y);
    columns.set(at.x);
  }
  bool Any() const { return rows.any() || columns.any(); }
  bool Cross(BoardPosition at) const { return rows[at.y] || columns[at.x]; }
};

// The heaviest match through a cell on those lines; of equals, the one that the scan meets first.
std::optional<Solution> FindBestSolution(const BoardSnapshot& board, const BoardLines& lines = BoardLines::All());

}  // namespace plosk
