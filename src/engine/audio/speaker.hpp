#pragma once

#include <memory>

#include "engine/core/files.hpp"

namespace plosk {

// The sound card: numbered channels for effects, which are decoded on first use and kept while they are heard now and
// then, and one stream of music.
class Speaker {
 public:
  // Null, with a warning, if there is no sound card.
  static std::unique_ptr<Speaker> Open(int channelCount);
  // Does the slow part of Open, loading the mixer's libraries, on any thread: for a launch to do while it waits.
  static void OpenLibrary();
  ~Speaker();

  void Play(int channel, const Path& file, bool loop);
  void Stop(int channel);
  void SetEffectsMuted(bool muted);

  void LoopMusic(const Path& file);
  void StopMusic();
  void SetMusicVolume(float volume);

  void SetPaused(bool value);

 private:
  struct Loaded;

  Speaker();

  std::unique_ptr<Loaded> loaded;
  bool paused = false;
};

}  // namespace plosk
