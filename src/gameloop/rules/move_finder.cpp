/*
 * Finds the swaps that the rules allow by trying each pair of open neighbouring cells on a board
 * snapshot, and picks one of them to show as a hint. VisitMoves walks the pairs and keeps a swap
 * that makes a match or combines two special pieces; FindMoves collects what it hands over, while
 * IsCanMixMoves asks a narrower question of the same pairs and tries no match. Trial swaps write
 * to the snapshot and are undone before a move is handed on. ChooseHint works on a finished list
 * and returns a reference into it, so the list must outlive the result.
 */
#include "gameloop/rules/move_finder.hpp"

#include <algorithm>
#include <ranges>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "pieces/combinations/bomb_mix_effect.hpp"

namespace plosk {
namespace {

using Cell = BoardSnapshot::Cell;

// The neighbouring cells between which nothing stands.
Moves OpenPairs(const BoardSnapshot& board) {
  Moves pairs;
  for (const Side side : {Side::Right, Side::Top}) {
    for (const BoardPosition from : kAllPositions) {
      // At the right and top edges `to` lies off the board, so IsOnBoard has to be tested before
      // board[to] is read. Looking only right and up yields each pair once.
      const BoardPosition to = from.Toward(side);
      const bool walled = side == Side::Right ? board[from].hasWallRight : board[from].hasWallAbove;
      if (to.IsOnBoard() && board[from].isOpen && board[to].isOpen && !walled) pairs.push_back({from, to});
    }
  }
  return pairs;
}

bool CanExchange(const Cell& a, const Cell& b) {
  return !a.hasBlocker && !b.hasBlocker && a.piece.type != ChipType::None && b.piece.type != ChipType::None;
}

bool Combine(const Cell& a, const Cell& b) { return BombMixEffect::ContainsPair(a.piece.type, b.piece.type); }

bool CanRoll(const Cell& from, const Cell& onto) {
  return from.piece.type == ChipType::CandyChip && !from.hasBlocker &&
         (onto.piece.type == ChipType::SimpleChip || Combine(from, onto));
}

// Leaves the board as it found it.
std::optional<Solution> AnalizSwap(BoardSnapshot& board, const Move& move) {
  // Only the pieces change places; walls and blockers stay with their cells.
  std::swap(board[move.from].piece, board[move.to].piece);
  const auto first = MatchAnaliz(board, move.from);
  const auto second = MatchAnaliz(board, move.to);
  std::swap(board[move.from].piece, board[move.to].piece);
  // A tie keeps the match through move.from: with potentials 3 and 3 `first` is returned, with 3
  // and 5 `second`. If neither cell has a match, the empty `first` says so.
  return second && (!first || second->potential > first->potential) ? second : first;
}

int WorthOf(const BoardSnapshot& board, const Move& move) {
  constexpr int kTwoRainbows = 100;
  if (move.solution) return move.solution->potential;
  const BoardSnapshot::Piece &a = board[move.from].piece, &b = board[move.to].piece;
  // Reached only by combinations. Potentials of 2 and 3, say, are worth 6, and two rainbows a flat
  // 100.
  return a.type == ChipType::RainbowBomb && b.type == ChipType::RainbowBomb ? kTwoRainbows : a.potential * b.potential;
}

const Move& Chosen(const Move& move, std::string_view reason) {
  LogInfo("{}", reason);
  // Every move it is given lives in the caller's list of moves.
  return move;  // NOLINT(bugprone-return-const-ref-from-parameter)
}

}  // namespace

void VisitMoves(BoardSnapshot& board, const std::function<bool(const Move&)>& take) {
  for (Move move : OpenPairs(board)) {
    const Cell &a = board[move.from], &b = board[move.to];
    if (!CanExchange(a, b)) continue;
    if (Combine(a, b)) {
      if (take(move)) return;
    } else if (a.piece.color != b.piece.color) {
      // Pieces of one colour are not tried, as exchanging them leaves the colours on the board as
      // they were.
      move.solution = AnalizSwap(board, move);
      if (move.solution && take(move)) return;
    }
  }
}

Moves FindMoves(BoardSnapshot board) {
  Moves moves;
  VisitMoves(board, [&](const Move& move) {
    moves.push_back(move);
    return false;
  });
  return moves;
}

bool IsCanMixMoves(const BoardSnapshot& board) {
  return std::ranges::any_of(OpenPairs(board), [&](const Move& pair) {
    const Cell &a = board[pair.from], &b = board[pair.to];
    return CanRoll(a, b) || CanRoll(b, a) || (CanExchange(a, b) && Combine(a, b));
  });
}

const Move& ChooseHint(const BoardSnapshot& board, std::span<const Move> moves) {
  constexpr int kPlainThree = 3;
  // Read from the back, so of several such moves the last one wins; in a list from FindMoves that
  // favours swaps within columns.
  for (const Move& move : moves | std::views::reverse) {
    if (move.solution && move.solution->Reward() == ChipType::RainbowBomb) return Chosen(move, "5X1");
  }
  for (const Move& move : moves | std::views::reverse) {
    if (move.solution && move.solution->IsCreateItemBlock()) return Chosen(move, "3X3 or 4X1 or 2X2");
  }
  // The list must not be empty, or there is no element to dereference. Of equal worth, the first
  // is taken.
  const Move& best = *std::ranges::max_element(moves, {}, [&](const Move& move) { return WorthOf(board, move); });
  // The loop above has returned for any match that leaves a special piece, so a solution still
  // here is a plain one.
  if (WorthOf(board, best) > kPlainThree) return Chosen(best, best.solution ? "POTENTIAL" : "RAINBOW");
  // Waiting for a hint must not change what falls next.
  return Chosen(CosmeticRandom().Pick(moves), "RANDOM");
}

}  // namespace plosk
