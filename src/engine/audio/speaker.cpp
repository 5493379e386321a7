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
  X(GetChunk)                    \
  X(HaltChannel)                 \
  X(LoadMUS)                     \
  X(LoadWAV)                     \
  X(MasterVolume)                \
  X(OpenAudio)                   \
  X(Pause)                       \
  X(PauseMusic)                  \
  X(PlayChannel)                 \
  X(PlayMusic)                   \
  X(Playing)                     \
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
// An effect decoded is some hundreds of kilobytes a second of sound, and most are heard in one scene only, so one
// unheard this long is let go, as art pages undrawn are, and decoded again if it plays again.
constexpr uint64_t kUnheardMilliseconds = 10'000;

struct Effect {
  std::unique_ptr<Mix_Chunk, decltype(&::Mix_FreeChunk)> samples{nullptr, Mix().FreeChunk};
  uint64_t quietUntil = 0;
  uint64_t lastPlayed = 0;
};

void WarnUnreadable(const Path& file) { LogWarning("Cannot play {}: {}", file.string(), SDL_GetError()); }

}  // namespace

struct Speaker::Loaded {
  std::map<Path, Effect> effects;
  std::unique_ptr<Mix_Music, decltype(&::Mix_FreeMusic)> music{nullptr, Mix().FreeMusic};
  int channelCount = 0;
  uint64_t nextSweep = 0;

  // Paused channels count as playing, and a looped effect plays however long ago it started.
  bool Sounding(const Mix_Chunk* samples) const {
    for (int channel = 0; channel < channelCount; ++channel) {
      if (Mix().Playing(channel) && Mix().GetChunk(channel) == samples) return true;
    }
    return false;
  }

  // A file that could not be read keeps its entry, so that it is not read and warned of again.
  void LetUnheardGo(uint64_t now) {
    if (now < nextSweep) return;
    nextSweep = now + kUnheardMilliseconds;
    std::erase_if(effects, [&](const auto& entry) {
      const Effect& effect = entry.second;
      return effect.samples && now - effect.lastPlayed >= kUnheardMilliseconds && !Sounding(effect.samples.get());
    });
  }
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
  auto speaker = std::unique_ptr<Speaker>(new Speaker);
  speaker->loaded->channelCount = channelCount;
  return speaker;
}

Speaker::Speaker() : loaded(std::make_unique<Loaded>()) {}

Speaker::~Speaker() {
  loaded.reset();
  Mix().CloseAudio();
  Mix().Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Play(int channel, const Path& file, bool loop) {
  const uint64_t now = SDL_GetTicks64();
  loaded->LetUnheardGo(now);
  const auto [entry, isNew] = loaded->effects.try_emplace(file);
  Effect& effect = entry->second;
  if (isNew) {
    effect.samples.reset(Mix().LoadWAV(file.c_str()));
    if (!effect.samples) WarnUnreadable(file);
  }
  if (!effect.samples || (!loop && now < effect.quietUntil)) return;
  effect.quietUntil = now + kRepeatGapMilliseconds;
  effect.lastPlayed = now;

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
