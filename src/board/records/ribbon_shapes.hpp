#pragma once

#include <array>

#include "board/records/side.hpp"

namespace plosk {

// A ribbon cell's shape, 1 to 6, runs as the editor draws it: ━ ┃ ┗ ┏ ┓ ┛. Only the two straight ones take a knot.
inline constexpr int kRibbonShapeCount = 6, kLastStraightRibbon = 2;

constexpr bool IsRibbonShape(int shape) { return shape >= 1 && shape <= kRibbonShapeCount; }

// The two sides that a shape runs to.
constexpr std::array<Side, 2> RibbonEnds(int shape) {
  constexpr std::array<std::array<Side, 2>, kRibbonShapeCount> kEnds{{{Side::Left, Side::Right},
                                                                      {Side::Bottom, Side::Top},
                                                                      {Side::Top, Side::Right},
                                                                      {Side::Bottom, Side::Right},
                                                                      {Side::Bottom, Side::Left},
                                                                      {Side::Top, Side::Left}}};
  return kEnds[shape - 1];
}

constexpr bool RibbonRunsTo(int shape, Side side) {
  return IsRibbonShape(shape) && (RibbonEnds(shape)[0] == side || RibbonEnds(shape)[1] == side);
}

}  // namespace plosk
