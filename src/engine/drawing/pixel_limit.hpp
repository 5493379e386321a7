#pragma once

#include <cstdint>
#include <string_view>

namespace plosk {

// Whether a picture or a video frame of that size may be decoded: no more pixels than the setting "media.maxPixels"
// allows, so that a header which lies cannot take all the memory. A refusal is logged, naming `what`.
bool IsWithinPixelLimit(int64_t width, int64_t height, std::string_view what);

// The setting itself, for a decoder that checks each frame.
int64_t MaxPixels();

}  // namespace plosk
