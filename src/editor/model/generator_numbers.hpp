#pragma once

#include <vector>

#include "board/records/map_board_data.hpp"

namespace plosk {

// The numbers that the editor shows on generators and their drop lists, from 1, the fixed and the weighted ones apart.
// A board is numbered as it opens, column by column from the left and each column from the bottom; a generator added
// later comes after the others, and the numbers close up when one goes. The board itself keeps its lists in the order
// in which they are saved, which the numbers leave alone.
class GeneratorNumbers {
 public:
  void Restart(const MapBoardData& board);
  // In number order, after the board's edits since the last call.
  const std::vector<BoardPosition>& Fixed(const MapBoardData& board);
  const std::vector<BoardPosition>& Weighted(const MapBoardData& board);

 private:
  std::vector<BoardPosition> fixed;
  std::vector<BoardPosition> weighted;
};

// Counted from 1; 0 for a cell that is not in the list.
int NumberIn(const std::vector<BoardPosition>& numbered, BoardPosition cell);

}  // namespace plosk
