#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/files.hpp"

namespace plosk {

class Speaker;

// Names one playing of a clip. It is empty if nothing was played, and harmless once the sound is over.
struct SoundHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

struct PlayOptions {
  bool loop = false;
  // In unscaled seconds.
  float delay = 0;
  // Called when the clip has played out, but not when it is stopped.
  std::function<void()> onEnd;
};

// Plays the packed effects and music by name. Sounds are timed by Update and not by the sound card, so the game
// behaves the same without one.
class AudioMixer {
 public:
  // Plays to nowhere until the speaker is opened.
  explicit AudioMixer(const Path& soundsFolder);
  ~AudioMixer();
  // From then on it is heard, if there is a sound card, and so are the sounds still playing.
  void OpenSpeaker();

  void Update(float unscaledSeconds);
  // Holds everything where it is while the application is in the background.
  void SetSuspended(bool value);

  bool HasClip(std::string_view clip) const { return clips.contains(clip); }
  SoundHandle Play(std::string_view clip, PlayOptions options = {});
  // Plays nothing while the cap is full. The clip's group gives the cap's size, and its name if `capId` is empty.
  SoundHandle PlayCapped(std::string_view clip, std::string_view capId = {});
  void Stop(SoundHandle sound);
  // Also true while the sound waits out its delay.
  bool IsPlaying(SoundHandle sound) const;
  void StopEffects();
  // Switched off, effects still run their course and call back, unheard.
  void SetEffectsEnabled(bool enabled);
  bool EffectsEnabled() const { return effectsEnabled; }

  // Loops a piece of music, once the one before has faded. Asking for the current one changes nothing.
  void PlayPlaylist(std::string_view name);
  void StopMusic();
  // Empty when there is no music.
  std::string_view Playlist() const { return playlist ? playlist->name : std::string_view(); }
  // From 0 to 1.
  void SetMusicVolume(float volume);
  float MusicVolume() const { return musicVolume; }

  // Told of every effect as it becomes audible, and of every change of playlist.
  std::function<void(std::string_view clip)> onPlayed;

 private:
  struct Clip {
    std::string name;
    std::string group;
    Path file;
    float seconds = 0;
    int cap = 0;
  };

  struct Voice {
    uint64_t id = 0;
    const Clip* clip = nullptr;
    std::string capId;
    PlayOptions options;
    // Negative during the delay.
    float age = 0;
  };

  static constexpr int kVoiceCount = 128;

  void ReadManifest(const Path& soundsFolder);
  const Clip* FindClip(std::string_view name) const;
  SoundHandle AddVoice(const Clip& clip, PlayOptions options, std::string_view capId);
  void Sound(Voice& voice);
  void Advance(Voice& voice, float seconds);
  void Silence(Voice& voice);
  int ChannelOf(const Voice& voice) const { return static_cast<int>(&voice - voices.data()); }
  void FadeMusic(float seconds);

  std::map<std::string, Clip, std::less<>> clips;
  // Null without a sound card.
  std::unique_ptr<Speaker> speaker;
  std::array<Voice, kVoiceCount> voices;
  // The voices from here on are free. A new voice takes the first free one, so those in use lie near the start, and
  // each frame looks only at those rather than at all of them.
  size_t voicesInUseEnd = 0;
  uint64_t lastId = 0;
  bool effectsEnabled = true;
  bool suspended = false;

  const Clip* playlist = nullptr;
  // Lags behind `playlist` during a fade.
  const Clip* audibleMusic = nullptr;
  float musicFade = 1;
  float musicVolume = 1;
  // What the speaker was last told; none yet.
  float speakerMusicVolume = -1;
};

AudioMixer& Audio();

}  // namespace plosk
