#include "board/board_outline.hpp"

#include "engine/core/strings.hpp"

namespace plosk {
namespace {

using enum BoardOutlineType;

// By the cells round the point: 1 upper left, 2 upper right, 4 lower left, 8 lower right.
constexpr std::array kPieces{Null,    RoundRB, RoundLB, HB, RoundRT, VR, LT_RB, LT,
                             RoundLT, RT_LB,   VL,      RT, HT,      LB, RB,    Null};

struct OuterCorner {
  BoardOutlineType round, square;
  // What it becomes beside a gate in the top or bottom row, and beside one in an outer column.
  BoardOutlineType upright, level;
  // The corner's one cell, from the point.
  int dx, dy;
};
constexpr OuterCorner kOuterCorners[] = {{RoundLT, LT_Edge, VL, HT, 0, -1},
                                         {RoundRT, RT_Edge, VR, HT, -1, -1},
                                         {RoundLB, LB_Edge, VL, HB, 0, 0},
                                         {RoundRB, RB_Edge, VR, HB, -1, 0}};

bool IsRim(int index) { return index == 0 || index == kBoardSize; }

BoardOutlineType OpenedForGate(const MapBoardData& board, const OuterCorner& corner, int x, int y) {
  const BoardPosition cell{x + corner.dx, y + corner.dy};
  const bool isGate = cell == BoardPosition{board.gateEnterX, board.gateEnterY} || board.IsExitPosition(cell.x, cell.y);
  if (!isGate) return corner.round;
  if (cell.y == 0 || cell.y == kBoardSize - 1) return IsRim(y) ? corner.upright : corner.round;
  return IsRim(x) ? corner.level : corner.round;
}

}  // namespace

BoardOutlineType OutlineAt(const MapBoardData& board, GoalTarget goal, int x, int y) {
  const BoardOutlineType piece = kPieces[board.GetSlot(x - 1, y) + 2 * board.GetSlot(x, y) +
                                         4 * board.GetSlot(x - 1, y - 1) + 8 * board.GetSlot(x, y - 1)];
  const OuterCorner* corner = std::ranges::find(kOuterCorners, piece, &OuterCorner::round);
  if (corner == std::end(kOuterCorners)) return piece;
  if (goal == GoalTarget::Digging) return corner->square;
  return goal == GoalTarget::TumbleVale ? OpenedForGate(board, *corner, x, y) : piece;
}

std::string OutlineSprite(BoardOutlineType type) {
  std::string name = ToLower(NameOf(type));
  if (name.starts_with("round")) name.insert(name.size() - 2, "_");
  return "board/outline_" + name;
}

}  // namespace plosk
