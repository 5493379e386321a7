#pragma once

#include <optional>

#include "engine/core/files.hpp"

namespace plosk {

struct PictureSize {
  int width = 0, height = 0;
};

// The size of the first video track of an MP4 or WebM file, read from its container alone: the decoder's libraries
// bring some sixty others with them, and a video that only waits for its turn should not keep them in memory. Null if
// the file is neither, has no video track, or is cut short. Whether its frames decode is learnt only by decoding them.
std::optional<PictureSize> ReadVideoTrack(const Path& file);

}  // namespace plosk
