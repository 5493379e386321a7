#pragma once

#include <span>

#include "raster_cache.hpp"

namespace plosk::art {

// Draws the pictures side by side on the board's colour, each above its name and size.
void WriteContactSheet(std::span<const Picture> pictures, const RasterCache& cache, const Path& png);

}  // namespace plosk::art
