#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/files.hpp"

namespace plosk {

template <typename Command>
class CommandThread;

// The sound card: numbered channels for effects, which are decoded on first use and kept while they are heard now and
// then, and one stream of music. A decode takes milliseconds and holds the sound card meanwhile, so the mixer is told
// what to do on a thread of its own, in the order asked, and no frame waits for it. The files it is asked to play are
// read there later, and so must last as long as the speaker.
class Speaker {
 public:
  // Milliseconds by which effects are timed: SDL's ticks, unless the one who opens the speaker keeps its own time.
  using Clock = uint64_t (*)();

  // Null, with a warning, if there is no sound card.
  static std::unique_ptr<Speaker> Open(int channelCount, Clock clock = nullptr);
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

  // Once a frame: lets go, every ten seconds, of the effects unheard for as long, and logs what the speaker's thread
  // found, such as a file that cannot be read, on the thread that asked.
  void Update();

  // How many effects are decoded and kept, as of the last command carried out.
  size_t EffectsHeld() const;
  // The bytes of the effects that every speaker in the process holds decoded, read on any thread: a measure of memory.
  static size_t EffectBytesHeld();

 private:
  struct Card;
  struct Command;

  Speaker(int channelCount, Clock clock);
  void Post(Command command);

  const Clock clock;
  uint64_t nextSweep = 0;
  std::unique_ptr<Card> card;
  std::unique_ptr<CommandThread<Command>> thread;
};

}  // namespace plosk
