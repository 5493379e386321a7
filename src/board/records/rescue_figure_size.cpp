/*
 * Converts between a figure's size and its width and height in cells, in both directions through
 * one table, so that the two directions cannot disagree.
 */
#include "board/records/rescue_figure_size.hpp"

#include <array>

namespace plosk::Utils {
namespace {

struct Extent {
  int width;
  int height;
};

// Indexed by the enumerator's value, so the entries must stand in the order of the enum, with Null
// first.
constexpr std::array<Extent, 9> kExtents{{{0, 0}, {1, 2}, {2, 1}, {2, 4}, {4, 2}, {3, 6}, {6, 3}, {4, 8}, {8, 4}}};

Extent ExtentOf(RescueGingerManSize size) {
  const auto index = static_cast<size_t>(size);
  return index < kExtents.size() ? kExtents[index] : Extent{};
}

}  // namespace

RescueGingerManSize GetRescueGingerManSize(int width, int height) {
  for (RescueGingerManSize size : AllOf<RescueGingerManSize>()) {
    if (ExtentOf(size).width == width && ExtentOf(size).height == height) return size;
  }
  return RescueGingerManSize::Null;
}

int GetRescueGingerManSizeWidth(RescueGingerManSize size) { return ExtentOf(size).width; }

int GetRescueGingerManSizeHeight(RescueGingerManSize size) { return ExtentOf(size).height; }

}  // namespace plosk::Utils
