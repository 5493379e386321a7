// A downloaded video: whatever the file holds, reading its container's track ends with a size or none, it opens within
// the pixel bound or not at all, and playing it with its sound, and seeking in it, ends and never stops the game.

#include <SDL.h>

#include "engine/core/files.hpp"
#include "engine/drawing/pixel_limit.hpp"
#include "engine/services/settings.hpp"
#include "engine/video/video_container.hpp"
#include "engine/video/video_player.hpp"
#include "fuzz_engine.hpp"

namespace plosk {
namespace {

// A frame's time, and more frames than the seeds hold, so that their ends are played too.
constexpr double kFrameSeconds = 1. / 30;
constexpr int kFramesPlayed = 40;

const Path& VideoFile() {
  static const Path file = [] {
    Engine& engine = fuzz::TheEngine();
    // Room for the seeds, and few enough pixels that every frame converts in a moment.
    Settings().Set("media.maxPixels", 256 * 256);
    // The sound is fed only to an open device, which a machine without a sound card opens too.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    return engine.DataFolder() / "ad.mp4";
  }();
  return file;
}

void Play(VideoPlayer& video) {
  const Texture& picture = *video.Picture();
  if (int64_t{picture.width} * picture.height > MaxPixels()) {
    fmt::print(stderr, "opened a video of {} x {}, beyond the bound\n", picture.width, picture.height);
    std::abort();
  }
  video.Play();
  for (int frame = 0; frame < kFramesPlayed; ++frame) video.Advance(kFrameSeconds);
  video.Seek(video.Length() / 2);
  video.Advance(kFrameSeconds);
  video.Seek(0);
  video.Advance(kFrameSeconds);
}

}  // namespace
}  // namespace plosk

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plosk;
  const Path& file = VideoFile();
  WriteFile(file, fuzz::Text(data, size));
  ReadVideoTrack(file);
  VideoPlayer video;
  video.Prepare(file);
  if (video.IsPrepared()) Play(video);
  return 0;
}
