/*
 * Gives generators lasting numbers by keeping their cells in a vector, where a cell's number is
 * its index plus one. Both getters bring their vector up to date with the board before they return
 * it.
 */
#include "editor/model/generator_numbers.hpp"

#include <algorithm>

namespace plosk {
namespace {

template <class List>
void Follow(std::vector<BoardPosition>& numbered, const List& generators) {
  std::erase_if(numbered, [&](BoardPosition cell) { return !generators.Contains(cell); });
  // What is left is a subset of the generators without repeats, so equal sizes mean that none is
  // new.
  if (numbered.size() == generators.size()) return;
  for (const BoardPosition cell : kAllPositions) {
    if (generators.Contains(cell) && NumberIn(numbered, cell) == 0) numbered.push_back(cell);
  }
}

}  // namespace

void GeneratorNumbers::Restart(const MapBoardData& board) {
  // Emptied, so that Follow numbers everything afresh in board order instead of keeping the former
  // board's numbers.
  fixed.clear();
  weighted.clear();
  Follow(fixed, board.dicGeneratorDropBlock);
  Follow(weighted, board.dicGeneratorSpecialDropBlock);
}

const std::vector<BoardPosition>& GeneratorNumbers::Fixed(const MapBoardData& board) {
  Follow(fixed, board.dicGeneratorDropBlock);
  return fixed;
}

const std::vector<BoardPosition>& GeneratorNumbers::Weighted(const MapBoardData& board) {
  Follow(weighted, board.dicGeneratorSpecialDropBlock);
  return weighted;
}

int NumberIn(const std::vector<BoardPosition>& numbered, BoardPosition cell) {
  const auto found = std::ranges::find(numbered, cell);
  return found == numbered.end() ? 0 : static_cast<int>(found - numbered.begin()) + 1;
}

}  // namespace plosk
