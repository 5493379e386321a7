#include "engine/drawing/pixel_limit.hpp"

#include "engine/core/log.hpp"
#include "engine/services/settings.hpp"

namespace plosk {

int64_t MaxPixels() { return Settings().Int("media.maxPixels"); }

bool IsWithinPixelLimit(int64_t width, int64_t height, std::string_view what) {
  const int64_t limit = MaxPixels();
  // A side of zero is as false as one too long; each side is bounded first, so that the product cannot overflow.
  const bool fits = width > 0 && height > 0 && width <= limit && height <= limit && width * height <= limit;
  if (!fits) LogWarning("Refusing {} of {} x {} pixels: no more than {} are allowed", what, width, height, limit);
  return fits;
}

}  // namespace plosk
