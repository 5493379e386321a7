#pragma once

#include <array>

#include "board/records/side.hpp"

namespace plosk {

// The sides through which a rail enters and leaves a cell.
struct RailCourse {
  Side in = Side::Null;
  Side out = Side::Null;
  bool operator==(const RailCourse&) const = default;
};

// By a cell's `railImage`, where 0 is no picture: four straights, eight bends, and the straights again as track ends.
inline constexpr std::array<RailCourse, 17> kRailCourses{{
    {},
    {Side::Left, Side::Right},
    {Side::Right, Side::Left},
    {Side::Top, Side::Bottom},
    {Side::Bottom, Side::Top},
    {Side::Bottom, Side::Right},
    {Side::Left, Side::Bottom},
    {Side::Top, Side::Left},
    {Side::Right, Side::Top},
    {Side::Right, Side::Bottom},
    {Side::Top, Side::Right},
    {Side::Left, Side::Top},
    {Side::Bottom, Side::Left},
    {Side::Left, Side::Right},
    {Side::Right, Side::Left},
    {Side::Top, Side::Bottom},
    {Side::Bottom, Side::Top},
}};

}  // namespace plosk
