#include "engine/audio/speaker.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/core/log.hpp"

namespace plosk {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;
// Long enough that a sound cut short does not click.
constexpr int kStopFadeMilliseconds = 50;
// Copies of a clip that start together would only add up to one sound that is too loud.
constexpr uint64_t kRepeatGapMilliseconds = 15;

struct Effect {
  std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, Mix_FreeChunk};
  uint64_t quietUntil = 0;
};

void WarnUnreadable(const Path& file) { LogWarning("Cannot play {}: {}", file.string(), Mix_GetError()); }

}  // namespace

struct Speaker::Loaded {
  std::map<Path, Effect> effects;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
};

std::unique_ptr<Speaker> Speaker::Open(int channelCount) {
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!hasDriver || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    LogWarning("Playing without sound: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(channelCount);
  return std::unique_ptr<Speaker>(new Speaker);
}

Speaker::Speaker() : loaded(std::make_unique<Loaded>()) {}

Speaker::~Speaker() {
  loaded.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Play(int channel, const Path& file, bool loop) {
  const auto [entry, isNew] = loaded->effects.try_emplace(file);
  Effect& effect = entry->second;
  if (isNew) {
    effect.samples.reset(Mix_LoadWAV(file.c_str()));
    if (!effect.samples) WarnUnreadable(file);
  }
  if (!effect.samples || (!loop && SDL_GetTicks64() < effect.quietUntil)) return;
  effect.quietUntil = SDL_GetTicks64() + kRepeatGapMilliseconds;

  // The channel may be in the middle of a fade.
  Mix_HaltChannel(channel);
  Mix_Volume(channel, MIX_MAX_VOLUME);
  Mix_PlayChannel(channel, effect.samples.get(), loop ? kForever : 0);
  if (paused) Mix_Pause(channel);
}

void Speaker::Stop(int channel) { Mix_FadeOutChannel(channel, kStopFadeMilliseconds); }

void Speaker::SetEffectsMuted(bool muted) { Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME); }

void Speaker::LoopMusic(const Path& file) {
  loaded->music.reset(Mix_LoadMUS(file.c_str()));
  if (!loaded->music) return WarnUnreadable(file);
  Mix_PlayMusic(loaded->music.get(), kForever);
  if (paused) Mix_PauseMusic();
}

void Speaker::StopMusic() { loaded->music.reset(); }

void Speaker::SetMusicVolume(float volume) { Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME)); }

void Speaker::SetPaused(bool value) {
  paused = value;
  if (paused) {
    Mix_Pause(kAllChannels);
    Mix_PauseMusic();
  } else {
    Mix_Resume(kAllChannels);
    Mix_ResumeMusic();
  }
}

}  // namespace plosk
