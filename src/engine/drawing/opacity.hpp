#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/drawing/frame_damage.hpp"
#include "engine/drawing/page_file.hpp"

namespace plosk {

// Which blocks of a page's texels are wholly opaque, so that what an opaque picture hides need not be drawn beneath it.
class OpaqueBlocks {
 public:
  static constexpr int kBlock = 2;
  // At most this many rectangles stand for the opaque part of one picture, largest first: a disc is mostly covered by
  // a few, and each costs a pass over what lies beneath.
  static constexpr int kMostRects = 5;

  explicit OpaqueBlocks(PageView page);

  // The opaque rectangles inside `texels` (in texels of the page, min inclusive and max exclusive), each in texels.
  // Kept for the next quad that shows the same rectangle of the page.
  std::span<const PixelRect> Inside(const PixelRect& texels);
  glm::ivec2 Texels() const { return size; }

 private:
  struct Known {
    PixelRect texels;
    int first, count;
  };
  PixelRect LargestIn(const PixelRect& blocks) const;

  glm::ivec2 size;
  glm::ivec2 blockCount;
  // A bit a block, as the pages are large.
  std::vector<bool> opaque;
  std::vector<Known> known;
  std::vector<PixelRect> rects;
};

// Cuts rectangles into the parts that the occluders leave, each drawn from the highest occluder that covers it, or
// from `base` where none does.
class PartCutter {
 public:
  // Adds the parts of `rect` to `parts`; the occluders must lie in order of their layers, none below `base`.
  void Split(const PixelRect& rect, std::span<const Occluder> occluders, size_t base, std::vector<Part>& parts);

 private:
  // Scratch, kept from frame to frame so that a frame at rest allocates nothing.
  std::vector<PixelRect> left, next;
};

}  // namespace plosk
