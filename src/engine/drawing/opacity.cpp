/*
 * Finds large opaque rectangles in a page and cuts areas to be drawn by what hides them. The page
 * is reduced once to a grid of opaque blocks, from which Inside greedily picks the largest free
 * rectangles and remembers the answer for each query. Split works apart from that grid, on
 * occluders already placed in window pixels, and puts each piece of its rectangle under the
 * highest occluder over it.
 */
#include "engine/drawing/opacity.hpp"

#include <algorithm>
#include <ranges>

namespace plosk {

OpaqueBlocks::OpaqueBlocks(PageView page) : size(page.width, page.height), blockCount((size + kBlock - 1) / kBlock) {
  // Blocks start opaque and a single texel with alpha below 255 clears its block. Rounding the
  // count up gives an odd last row or column a block too, judged by the texels it has.
  opaque.assign(static_cast<size_t>(blockCount.x) * blockCount.y, true);
  for (int y = 0; y < size.y; ++y) {
    const uint8_t* row = page.rgba.data() + static_cast<size_t>(y) * size.x * 4;
    const size_t blocks = static_cast<size_t>(y / kBlock) * blockCount.x;
    for (int x = 0; x < size.x; ++x) {
      if (row[x * 4 + 3] != 255) opaque[blocks + x / kBlock] = false;
    }
  }
}

std::span<const PixelRect> OpaqueBlocks::Inside(const PixelRect& texels) {
  const auto found = std::ranges::find(known, texels, &Known::texels);
  // The span points into `rects`, which grows when a new rectangle is asked for, so use it before
  // the next call.
  if (found != known.end()) return std::span(rects).subspan(found->first, found->count);
  // The blocks that the rectangle meets, and whether each is still free to be covered: every texel of an opaque block
  // is opaque, so the part of one that the rectangle only cuts counts too.
  const glm::ivec2 from = glm::max(glm::ivec2(texels.x, texels.y), 0) / kBlock;
  // The end rounds up: texels 3 to 7 meet blocks 1 to 3, so `from` is 1 and `to` is 4.
  const glm::ivec2 to =
      glm::min((glm::ivec2(texels.x + texels.w, texels.y + texels.h) + kBlock - 1) / kBlock, blockCount);
  const glm::ivec2 span = glm::max(to - from, 0);
  std::vector<uint8_t> free(static_cast<size_t>(span.x) * span.y);
  for (int y = 0; y < span.y; ++y) {
    for (int x = 0; x < span.x; ++x)
      free[static_cast<size_t>(y) * span.x + x] = opaque[static_cast<size_t>(from.y + y) * blockCount.x + from.x + x];
  }
  const int first = static_cast<int>(rects.size());
  // The extra last column stays at height 0, which closes every bar still open at the end of a
  // row.
  std::vector<int> heights(span.x + 1, 0);
  for (int found = 0; found < kMostRects; ++found) {
    // The largest rectangle of free blocks: each row's run heights, as a histogram, and the widest bar under each.
    PixelRect best;
    std::ranges::fill(heights, 0);
    std::vector<int> stack;
    for (int y = 0; y < span.y; ++y) {
      for (int x = 0; x < span.x; ++x) heights[x] = free[static_cast<size_t>(y) * span.x + x] ? heights[x] + 1 : 0;
      stack.clear();
      for (int x = 0; x <= span.x; ++x) {
        // A bar ends at the first one no higher. For heights 2, 3, 1, the third column closes the
        // 3 with area 3, then the 2 with width 2 and area 4.
        while (!stack.empty() && heights[stack.back()] >= heights[x]) {
          const int height = heights[stack.back()];
          stack.pop_back();
          const int left = stack.empty() ? 0 : stack.back() + 1;
          if (int64_t{height} * (x - left) > int64_t{best.w} * best.h) best = {left, y - height + 1, x - left, height};
        }
        stack.push_back(x);
      }
    }
    if (best.IsEmpty()) break;
    // Taken blocks are no longer free, so the rectangles never overlap.
    for (int y = best.y; y < best.y + best.h; ++y)
      std::fill_n(&free[static_cast<size_t>(y) * span.x + best.x], best.w, 0);
    const PixelRect inTexels{(from.x + best.x) * kBlock, (from.y + best.y) * kBlock, best.w * kBlock, best.h * kBlock};
    rects.push_back(inTexels.Intersect(texels).Intersect({0, 0, size.x, size.y}));
  }
  known.push_back({texels, first, static_cast<int>(rects.size()) - first});
  return std::span(rects).subspan(first);
}

void PartCutter::Split(const PixelRect& rect, std::span<const Occluder> occluders, size_t base,
                       std::vector<Part>& parts) {
  left.assign(1, rect);
  // From the highest layer down, each occluder sees only what those above it left. If layer 5
  // covers x 0 to 4 and layer 2 covers 0 to 6, layer 2 gets just 4 to 6.
  for (const Occluder& occluder : std::views::reverse(occluders)) {
    next.clear();
    for (const PixelRect& part : left) {
      if (const PixelRect hidden = CutAway(part, occluder.box, next); !hidden.IsEmpty())
        parts.push_back({hidden, occluder.layer, occluder.layer == base});
    }
    std::swap(left, next);
  }
  for (const PixelRect& part : left) parts.push_back({part, base});
}

}  // namespace plosk
