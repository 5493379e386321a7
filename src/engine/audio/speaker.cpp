#include "engine/audio/speaker.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <optional>

#include "engine/core/library_loader.hpp"
#include "engine/core/log.hpp"

namespace plosk {
namespace {

// Every SDL_mixer function the speaker calls, without its prefix: `Mix_OpenAudio` is `OpenAudio`.
#define PLOSK_MIXER_FUNCTIONS(X) \
  X(AllocateChannels)            \
  X(CloseAudio)                  \
  X(FadeOutChannel)              \
  X(FreeChunk)                   \
  X(FreeMusic)                   \
  X(HaltChannel)                 \
  X(LoadMUS)                     \
  X(LoadWAV)                     \
  X(MasterVolume)                \
  X(OpenAudio)                   \
  X(Pause)                       \
  X(PauseMusic)                  \
  X(PlayChannel)                 \
  X(PlayMusic)                   \
  X(Quit)                        \
  X(Resume)                      \
  X(ResumeMusic)                 \
  X(Volume)                      \
  X(VolumeMusic)

// The mixer brings its decoders' libraries with it, so it is opened while the game runs.
struct MixerLibrary {
#define PLOSK_MIXER_POINTER(name) decltype(&::Mix_##name) name = nullptr;
  PLOSK_MIXER_FUNCTIONS(PLOSK_MIXER_POINTER)
#undef PLOSK_MIXER_POINTER
};

#define PLOSK_MIXER_FIND(name) loader.Find(mixer.name, "mixer", "Mix_" #name);
void FindMixer(LibraryLoader& loader, MixerLibrary& mixer) { PLOSK_MIXER_FUNCTIONS(PLOSK_MIXER_FIND) }
#undef PLOSK_MIXER_FIND

constexpr std::pair<const char*, const char*> kMixerLibrary[] = {{"mixer", "libSDL2_mixer-2.0.so.0"}};

const MixerLibrary* OpenMixer() {
  static const std::optional<MixerLibrary> mixer =
      LoadTable<MixerLibrary>("the game plays without sound", kMixerLibrary, FindMixer);
  return mixer ? &*mixer : nullptr;
}

// Once the speaker is open.
const MixerLibrary& Mix() { return *OpenMixer(); }

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;
// Long enough that a sound cut short does not click.
constexpr int kStopFadeMilliseconds = 50;
// Copies of a clip that start together would only add up to one sound that is too loud.
constexpr uint64_t kRepeatGapMilliseconds = 15;

struct Effect {
  std::unique_ptr<Mix_Chunk, decltype(&::Mix_FreeChunk)> samples{nullptr, Mix().FreeChunk};
  uint64_t quietUntil = 0;
};

void WarnUnreadable(const Path& file) { LogWarning("Cannot play {}: {}", file.string(), SDL_GetError()); }

}  // namespace

struct Speaker::Loaded {
  std::map<Path, Effect> effects;
  std::unique_ptr<Mix_Music, decltype(&::Mix_FreeMusic)> music{nullptr, Mix().FreeMusic};
};

void Speaker::OpenLibrary() { OpenMixer(); }

std::unique_ptr<Speaker> Speaker::Open(int channelCount) {
  if (!OpenMixer()) return nullptr;
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!hasDriver || Mix().OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    LogWarning("Playing without sound: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix().AllocateChannels(channelCount);
  return std::unique_ptr<Speaker>(new Speaker);
}

Speaker::Speaker() : loaded(std::make_unique<Loaded>()) {}

Speaker::~Speaker() {
  loaded.reset();
  Mix().CloseAudio();
  Mix().Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Play(int channel, const Path& file, bool loop) {
  const auto [entry, isNew] = loaded->effects.try_emplace(file);
  Effect& effect = entry->second;
  if (isNew) {
    effect.samples.reset(Mix().LoadWAV(file.c_str()));
    if (!effect.samples) WarnUnreadable(file);
  }
  if (!effect.samples || (!loop && SDL_GetTicks64() < effect.quietUntil)) return;
  effect.quietUntil = SDL_GetTicks64() + kRepeatGapMilliseconds;

  // The channel may be in the middle of a fade.
  Mix().HaltChannel(channel);
  Mix().Volume(channel, MIX_MAX_VOLUME);
  Mix().PlayChannel(channel, effect.samples.get(), loop ? kForever : 0);
  if (paused) Mix().Pause(channel);
}

void Speaker::Stop(int channel) { Mix().FadeOutChannel(channel, kStopFadeMilliseconds); }

void Speaker::SetEffectsMuted(bool muted) { Mix().MasterVolume(muted ? 0 : MIX_MAX_VOLUME); }

void Speaker::LoopMusic(const Path& file) {
  loaded->music.reset(Mix().LoadMUS(file.c_str()));
  if (!loaded->music) return WarnUnreadable(file);
  Mix().PlayMusic(loaded->music.get(), kForever);
  if (paused) Mix().PauseMusic();
}

void Speaker::StopMusic() { loaded->music.reset(); }

void Speaker::SetMusicVolume(float volume) { Mix().VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME)); }

void Speaker::SetPaused(bool value) {
  paused = value;
  if (paused) {
    Mix().Pause(kAllChannels);
    Mix().PauseMusic();
  } else {
    Mix().Resume(kAllChannels);
    Mix().ResumeMusic();
  }
}

}  // namespace plosk
