#pragma once

#include <optional>

#include "board/records/board_position.hpp"

namespace plosk {

// A drag from one cell to its neighbour.
struct CellDrag {
  BoardPosition from;
  BoardPosition to;
};

// The move that does most for the running level's goals, looking one move ahead as a casual player would. It draws no
// random numbers. None on a dead board.
std::optional<CellDrag> ChooseDrag();

}  // namespace plosk
