#pragma once

#include <stdexcept>
#include <vector>

#include "board/records/board_position.hpp"

namespace plosk {

// One value for each cell, as `grid(x, y)` or `grid[position]`. A cell outside the grid throws.
template <class Value>
class Grid {
 public:
  // The size of a board.
  Grid() : Grid(Value{}) {}
  explicit Grid(Value fill) : Grid(kBoardSize, kBoardSize, fill) {}
  Grid(int width, int height, Value fill = {})
      : width(width), height(height), cells(static_cast<size_t>(width) * height, Cell{fill}) {}

  Value& operator()(int x, int y) { return cells[IndexOf(x, y)].value; }
  const Value& operator()(int x, int y) const { return cells[IndexOf(x, y)].value; }
  Value& operator[](BoardPosition position) { return (*this)(position.x, position.y); }
  const Value& operator[](BoardPosition position) const { return (*this)(position.x, position.y); }

  bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
  bool operator==(const Grid&) const = default;

 private:
  // Wrapped so that a grid of bool hands out plain references too.
  struct Cell {
    Value value;
    bool operator==(const Cell&) const = default;
  };

  size_t IndexOf(int x, int y) const {
    if (!Contains(x, y)) throw std::out_of_range("a cell outside the grid was used");
    return static_cast<size_t>(x) * height + y;
  }

  int width;
  int height;
  std::vector<Cell> cells;
};

}  // namespace plosk
