#pragma once

#include <span>

#include "layout.hpp"
#include "raster_cache.hpp"

namespace plosk::art {

// Writes atlas.json and the pages that have changed into the folder, and removes pages that are no longer used.
void WriteAtlas(std::span<const Page> pages, const RasterCache& cache, const Path& folder);

}  // namespace plosk::art
