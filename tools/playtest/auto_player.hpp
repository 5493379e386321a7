#pragma once

#include <optional>

#include "board/records/board_position.hpp"

namespace plosk {

// A drag from one cell to its neighbour.
struct CellDrag {
  BoardPosition from;
  BoardPosition to;
};

// Any move that does something for the goals, or the one that does most for them.
enum class DragChoice { Any, Best };

// The move that does most for the running level's goals, looking one move ahead as a casual player would, or the first
// that does anything, which is there exactly when the best one is. It draws no random numbers. None on a dead board.
std::optional<CellDrag> ChooseDrag(DragChoice choice = DragChoice::Best);

}  // namespace plosk
