#include "engine/drawing/opacity.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace plosk {
namespace {

// Every pixel of the rectangle lies in exactly one part, drawn from the highest occluder over it.
TEST(PartCutterTest, PartsCoverTheRectangleOnceFromTheHighestOccluderOverEachPixel) {
  const PixelRect rect{2, 3, 40, 30};
  const std::vector<std::vector<Occluder>> cases = {
      {},
      {{{10, 10, 8, 8}, 4}},
      {{{0, 0, 100, 100}, 5}},
      {{{10, 10, 20, 12}, 3}, {{15, 0, 4, 50}, 6}},
      {{{15, 0, 4, 50}, 3}, {{10, 10, 20, 12}, 6}, {{30, 20, 30, 30}, 7}},
      {{{-5, -5, 10, 10}, 3}, {{2, 3, 40, 1}, 3}, {{41, 32, 9, 9}, 8}},
  };
  constexpr size_t kBase = 2;
  PartCutter cutter;
  for (size_t index = 0; index < cases.size(); ++index) {
    const std::vector<Occluder>& occluders = cases[index];
    std::vector<Part> parts;
    cutter.Split(rect, occluders, kBase, parts);
    for (int y = rect.y - 1; y <= rect.y + rect.h; ++y) {
      for (int x = rect.x - 1; x <= rect.x + rect.w; ++x) {
        const PixelRect pixel{x, y, 1, 1};
        const bool isInside = !rect.Intersect(pixel).IsEmpty();
        size_t expected = kBase;
        for (const Occluder& occluder : occluders) {
          if (!occluder.box.Intersect(pixel).IsEmpty()) expected = std::max(expected, occluder.layer);
        }
        int holders = 0;
        for (const Part& part : parts) {
          if (part.rect.Intersect(pixel).IsEmpty()) continue;
          ++holders;
          EXPECT_EQ(part.first, expected) << "case " << index << " at " << x << "," << y;
        }
        ASSERT_EQ(holders, isInside ? 1 : 0) << "case " << index << " at " << x << "," << y;
      }
    }
  }
}

// A page of 24 by 16 texels, opaque but for a hole and a column all but opaque; blocks of two texels a side.
std::vector<uint8_t> TestPage() {
  std::vector<uint8_t> rgba(24 * 16 * 4, 255);
  const auto alpha = [&](int x, int y) -> uint8_t& { return rgba[(y * 24 + x) * 4 + 3]; };
  for (int y = 4; y < 8; ++y) {
    for (int x = 6; x < 10; ++x) alpha(x, y) = 0;
  }
  for (int y = 0; y < 16; ++y) alpha(17, y) = 254;
  return rgba;
}

TEST(OpaqueBlocksTest, FindsOnlyOpaqueTexelsInsideTheAskedRectangleLargestFirst) {
  const std::vector<uint8_t> rgba = TestPage();
  OpaqueBlocks blocks({24, 16, rgba});
  const struct {
    PixelRect asked;
    int64_t largest;
  } cases[] = {
      // Left of the column, the eight rows under the hole are larger than the columns beside it; the block that the
      // rectangle cuts in the column is not wholly opaque and gives nothing, not even its opaque texel.
      {{0, 0, 17, 16}, 16 * 8},
      {{18, 0, 6, 16}, 6 * 16},
      {{6, 4, 4, 4}, 0},
      {{0, 0, 24, 16}, 16 * 8},
      // Opaque blocks that the rectangle cuts give the texels it holds of them.
      {{3, 9, 5, 5}, 5 * 5},
      {{5, 1, 1, 2}, 1 * 2},
  };
  for (const auto& [asked, largest] : cases) {
    const std::span<const PixelRect> inside = blocks.Inside(asked);
    const std::vector<PixelRect> found(inside.begin(), inside.end());
    EXPECT_EQ(found.empty() ? 0 : int64_t{found[0].w} * found[0].h, largest);
    for (size_t index = 0; index < found.size(); ++index) {
      const PixelRect& rect = found[index];
      EXPECT_EQ(rect.Intersect(asked), rect);
      for (int y = rect.y; y < rect.y + rect.h; ++y) {
        for (int x = rect.x; x < rect.x + rect.w; ++x) ASSERT_EQ(rgba[(y * 24 + x) * 4 + 3], 255);
      }
      for (size_t other = 0; other < index; ++other) EXPECT_TRUE(rect.Intersect(found[other]).IsEmpty());
    }
    // Asked again, the same rectangles come from what is kept.
    EXPECT_TRUE(std::ranges::equal(blocks.Inside(asked), found));
  }
}

}  // namespace
}  // namespace plosk
