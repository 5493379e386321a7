/*
 * Looks for matches on a snapshot of the board, which it leaves unchanged. MatchAnaliz measures
 * the runs of one colour in four directions from a centre, and FindBestSolution tries the centres
 * and keeps the match with the highest potential. The Solution then works out from its arm lengths
 * which special piece it earns and which cells it takes.
 */
#include "gameloop/rules/match_finder.hpp"

namespace plosk {
namespace {

// The centre is not counted, in either field.
struct Arm {
  int length = 0;
  int potential = 0;
};

bool CanJoinMatch(const BoardSnapshot::Cell& cell) { return cell.canBeCrush && cell.piece.isMatchable; }

Arm ArmOf(const BoardSnapshot& board, BoardPosition centre, int stepX, int stepY) {
  const int color = board[centre].piece.color;
  Arm arm;
  // IsOnBoard has to come first, since the snapshot does not check its index.
  for (BoardPosition at{centre.x + stepX, centre.y + stepY};
       at.IsOnBoard() && board[at].piece.color == color && CanJoinMatch(board[at]); at = {at.x + stepX, at.y + stepY}) {
    ++arm.length;
    arm.potential += board[at].piece.potential;
  }
  return arm;
}

}  // namespace

ChipType Solution::Reward() const {
  const int across = 1 + negH + posH;
  const int upright = 1 + negV + posV;
  // The order decides mixed shapes: a row of five crossed by an upright three earns the rainbow
  // bomb, not the simple one.
  if (across >= 5 || upright >= 5) return ChipType::RainbowBomb;
  if (IsHorizontal() && IsVertical()) return ChipType::SimpleBomb;
  if (across == 4) return ChipType::VBomb;
  if (upright == 4) return ChipType::HBomb;
  return ChipType::None;
}

MatchCells Solution::Cells() const {
  MatchCells cells;
  const auto walk = [&](Side side, int length) {
    // Steps before it adds, so the centre is left out here and added once at the end. Two crossing
    // lines of three thus give five cells.
    for (BoardPosition at = centre; length > 0; --length) cells.push_back(at = at.Toward(side));
  };
  if (IsHorizontal()) {
    walk(Side::Right, posH);
    walk(Side::Left, negH);
  }
  if (IsVertical()) {
    walk(Side::Top, posV);
    walk(Side::Bottom, negV);
  }
  cells.push_back(centre);
  return cells;
}

std::optional<Solution> MatchAnaliz(const BoardSnapshot& board, BoardPosition centre) {
  const BoardSnapshot::Piece& piece = board[centre].piece;
  // Immunity rules a piece out only as the centre. ArmOf does not ask for it, so the piece can
  // still lengthen a neighbour's match.
  if (!CanJoinMatch(board[centre]) || piece.isImmune) return std::nullopt;

  const Arm left = ArmOf(board, centre, -1, 0), right = ArmOf(board, centre, 1, 0);
  const Arm below = ArmOf(board, centre, 0, -1), above = ArmOf(board, centre, 0, 1);
  Solution solution{centre, piece.color, left.length, right.length, below.length, above.length, piece.potential};
  if (!solution.IsHorizontal() && !solution.IsVertical()) return std::nullopt;
  // An arm counts only if its line is a match. With a potential of 1 each, a row of three with one
  // equal piece above it makes 3, not 4.
  if (solution.IsHorizontal()) solution.potential += left.potential + right.potential;
  if (solution.IsVertical()) solution.potential += below.potential + above.potential;
  return solution;
}

BoardLines BoardLines::All() {
  BoardLines lines;
  lines.rows.set();
  lines.columns.set();
  return lines;
}

std::optional<Solution> FindBestSolution(const BoardSnapshot& board, const BoardLines& lines) {
  std::optional<Solution> best;
  for (const BoardPosition centre : kAllPositions) {
    if (!lines.Cross(centre)) continue;
    const auto solution = MatchAnaliz(board, centre);
    // A tie keeps the earlier centre, so the order of kAllPositions decides between equals.
    if (solution && (!best || solution->potential > best->potential)) best = solution;
  }
  return best;
}

}  // namespace plosk
