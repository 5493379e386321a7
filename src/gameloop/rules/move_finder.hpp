#pragma once

#include <functional>
#include <optional>
#include <span>

#include "gameloop/rules/match_finder.hpp"

namespace plosk {

// A swap that the rules allow. `from` is the left or lower cell.
struct Move {
  BoardPosition from;
  BoardPosition to;
  // The heavier of the matches that it makes; none when it combines two special pieces.
  std::optional<Solution> solution;

  bool Joins(BoardPosition a, BoardPosition b) const { return (from == a && to == b) || (from == b && to == a); }
};

// As many as there are pairs of neighbouring cells.
inline constexpr size_t kMostMoves = 2 * kBoardSize * (kBoardSize - 1);
using Moves = FixedList<Move, kMostMoves>;

// Every swap that makes a match or a combination: first those within rows, then those within columns.
Moves FindMoves(BoardSnapshot board);
// Hands `take` the same swaps in the same order until it answers true. It may read `board`, which it finds as it was.
void VisitMoves(BoardSnapshot& board, const std::function<bool(const Move&)>& take);

// Whether a candy can be rolled or two special pieces combined.
bool IsCanMixMoves(const BoardSnapshot& board);

// The move that a hint should show, out of at least one.
const Move& ChooseHint(const BoardSnapshot& board, std::span<const Move> moves);

}  // namespace plosk
