#pragma once

#include <span>

#include "picture.hpp"

namespace plosk::art {

// A folder of drawn pictures, named by their content, so that only new and changed ones are drawn again.
class RasterCache {
 public:
  explicit RasterCache(Path folder) : folder(std::move(folder)) {}

  // Draws the pictures that are not here yet. Throws if one cannot be drawn.
  void Fill(std::span<const Picture> pictures) const;

  Path FileOf(const Picture& picture) const;

  const Path folder;
};

// Runs rsvg-convert on the file. Throws on failure, and then leaves no PNG.
void Rasterise(const Path& svg, const Path& png, int width, int height);

}  // namespace plosk::art
