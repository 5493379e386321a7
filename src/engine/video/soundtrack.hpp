#pragma once

#include "engine/video/media_stream.hpp"

struct SwrContext;

namespace plosk {

// Feeds a video's sound to the sound card, a little ahead of its pictures. It starts paused, and holds no device
// until it is first unpaused.
class Soundtrack {
 public:
  // Null if the file is silent or there is no sound card.
  static std::unique_ptr<Soundtrack> Open(const Path& file);
  ~Soundtrack();

  void Feed(double now, bool muted);
  void SetPaused(bool paused);
  void Seek(double seconds);

 private:
  Soundtrack() = default;
  void Queue(AVFrame& frame, bool muted);

  std::unique_ptr<MediaStream> stream;
  SwrContext* resampler = nullptr;
  uint32_t device = 0;
};

}  // namespace plosk
