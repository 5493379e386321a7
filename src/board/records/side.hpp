#pragma once

#include <array>

#include "board/records/rescue_figure_size.hpp"
#include "engine/core/named_enum.hpp"

namespace plosk {

// Where a neighbour lies: Top is the next row up, Right the next column.
PLOSK_ENUM(Side, Null, Top, Bottom, Right, Left, TopRight, TopLeft, BottomRight, BottomLeft);

// The way pieces fall through a cell.
PLOSK_ENUM(DropDirection, Down, Right, Left, Up);

namespace Utils {

// The order of these lists decides which neighbour a rule meets first.
inline constexpr std::array allSides{Side::Top,     Side::Bottom,   Side::Right,       Side::Left,
                                     Side::TopLeft, Side::TopRight, Side::BottomRight, Side::BottomLeft};
inline constexpr std::array straightSides{Side::Top, Side::Bottom, Side::Right, Side::Left};
inline constexpr std::array slantedSides{Side::TopLeft, Side::TopRight, Side::BottomRight, Side::BottomLeft};

constexpr int SideOffsetX(Side side) {
  if (side == Side::Right || side == Side::TopRight || side == Side::BottomRight) return 1;
  if (side == Side::Left || side == Side::TopLeft || side == Side::BottomLeft) return -1;
  return 0;
}

constexpr int SideOffsetY(Side side) {
  if (side == Side::Top || side == Side::TopRight || side == Side::TopLeft) return 1;
  if (side == Side::Bottom || side == Side::BottomRight || side == Side::BottomLeft) return -1;
  return 0;
}

// The opposite side; Null has none.
constexpr Side MirrorSide(Side side) {
  for (Side other : allSides) {
    if (SideOffsetX(other) == -SideOffsetX(side) && SideOffsetY(other) == -SideOffsetY(side)) return other;
  }
  return Side::Null;
}

}  // namespace Utils
}  // namespace plosk
