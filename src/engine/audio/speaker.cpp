#include "engine/audio/speaker.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/command_thread.hpp"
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
// How often the speaker looks for effects unheard so long, whether or not anything plays meanwhile, so that one goes
// within ten more seconds: looking every second let effects go that were soon heard again, and decoded a third more.
constexpr uint64_t kSweepMilliseconds = kUnheardMilliseconds;

// The decoded effects of every speaker in the process, in bytes.
std::atomic<size_t> effectBytes = 0;

struct Effect {
  Effect() = default;
  Effect(const Effect&) = delete;
  Effect& operator=(const Effect&) = delete;
  ~Effect() {
    if (samples) effectBytes -= samples->alen;
  }
  void Decode(const Path& file) {
    samples.reset(Mix().LoadWAV(file.c_str()));
    if (samples) effectBytes += samples->alen;
  }

  std::unique_ptr<Mix_Chunk, decltype(&::Mix_FreeChunk)> samples{nullptr, Mix().FreeChunk};
  uint64_t quietUntil = 0;
  uint64_t lastPlayed = 0;
};

}  // namespace

// One thing asked of the mixer. It carries the time at which it was asked, so that which copies of a clip come too
// close together, and which effects are unheard, do not hang on how soon the speaker's thread came to it.
struct Speaker::Command {
  void (Card::*action)(const Command&) = nullptr;
  int channel = 0;
  // Lasts as long as the speaker.
  const Path* file = nullptr;
  // Whether to loop, to mute or to pause.
  bool on = false;
  float volume = 0;
  uint64_t ticks = 0;
};

// What the mixer holds, touched only on the speaker's thread, but for what it found to say.
struct Speaker::Card {
  explicit Card(int channelCount) : channelCount(channelCount) {}

  std::map<Path, Effect> effects;
  std::unique_ptr<Mix_Music, decltype(&::Mix_FreeMusic)> music{nullptr, Mix().FreeMusic};
  const int channelCount;
  // Read on any thread.
  std::atomic<size_t> effectsHeld = 0;
  bool paused = false;

  std::mutex saidMutex;
  std::vector<std::pair<LogLevel, std::string>> said;

  void Play(const Command& command);
  void Stop(const Command& command) { Mix().FadeOutChannel(command.channel, kStopFadeMilliseconds); }
  void SetEffectsMuted(const Command& command) { Mix().MasterVolume(command.on ? 0 : MIX_MAX_VOLUME); }
  void LoopMusic(const Command& command);
  void StopMusic(const Command&) { music.reset(); }
  void SetMusicVolume(const Command& command) { Mix().VolumeMusic(static_cast<int>(command.volume * MIX_MAX_VOLUME)); }
  void SetPaused(const Command& command);
  // The last command: SDL frees what it keeps for each thread, such as the text of its last error, only for the
  // threads that it starts itself.
  void EndThread(const Command&) { SDL_TLSCleanup(); }

  // On the speaker's thread.
  void Say(LogLevel level, std::string line) {
    const std::lock_guard lock(saidMutex);
    said.emplace_back(level, std::move(line));
  }
  // Where the mixer's error was set.
  void WarnUnreadable(const Path& file) {
    Say(LogLevel::Warning, fmt::format("Cannot play {}: {}", file.string(), SDL_GetError()));
  }
  // A fault in a command, or no memory left for it, loses that sound rather than the game.
  void Failed(const std::string& what) { Say(LogLevel::Fault, fmt::format("Fault in the speaker: {}", what)); }
  // On the asker's thread, whose log's listeners may not expect another.
  void TellWhatWasSaid() {
    std::vector<std::pair<LogLevel, std::string>> lines;
    {
      const std::lock_guard lock(saidMutex);
      if (said.empty()) return;
      lines.swap(said);
    }
    for (const auto& [level, line] : lines) LogAt(level, "{}", line);
  }

  // Paused channels count as playing, and a looped effect plays however long ago it started.
  bool Sounding(const Mix_Chunk* samples) const {
    for (int channel = 0; channel < channelCount; ++channel) {
      if (Mix().Playing(channel) && Mix().GetChunk(channel) == samples) return true;
    }
    return false;
  }

  // A file that could not be read keeps its entry, so that it is not read and warned of again.
  void LetUnheardGo(const Command& command) {
    const uint64_t now = command.ticks;
    effectsHeld -= std::erase_if(effects, [&](const auto& entry) {
      const Effect& effect = entry.second;
      return effect.samples && now - effect.lastPlayed >= kUnheardMilliseconds && !Sounding(effect.samples.get());
    });
  }
};

void Speaker::Card::Play(const Command& command) {
  const uint64_t now = command.ticks;
  const auto [entry, isNew] = effects.try_emplace(*command.file);
  Effect& effect = entry->second;
  if (isNew) {
    effect.Decode(*command.file);
    if (!effect.samples) return WarnUnreadable(*command.file);
    ++effectsHeld;
  }
  const bool loop = command.on;
  if (!effect.samples || (!loop && now < effect.quietUntil)) return;
  effect.quietUntil = now + kRepeatGapMilliseconds;
  effect.lastPlayed = now;

  // The channel may be in the middle of a fade.
  Mix().HaltChannel(command.channel);
  Mix().Volume(command.channel, MIX_MAX_VOLUME);
  Mix().PlayChannel(command.channel, effect.samples.get(), loop ? kForever : 0);
  if (paused) Mix().Pause(command.channel);
}

void Speaker::Card::LoopMusic(const Command& command) {
  music.reset(Mix().LoadMUS(command.file->c_str()));
  if (!music) return WarnUnreadable(*command.file);
  Mix().PlayMusic(music.get(), kForever);
  if (paused) Mix().PauseMusic();
}

void Speaker::Card::SetPaused(const Command& command) {
  paused = command.on;
  if (paused) {
    Mix().Pause(kAllChannels);
    Mix().PauseMusic();
  } else {
    Mix().Resume(kAllChannels);
    Mix().ResumeMusic();
  }
}

void Speaker::OpenLibrary() { OpenMixer(); }

std::unique_ptr<Speaker> Speaker::Open(int channelCount, Clock clock) {
  if (!OpenMixer()) return nullptr;
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!hasDriver || Mix().OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    LogWarning("Playing without sound: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix().AllocateChannels(channelCount);
  return std::unique_ptr<Speaker>(new Speaker(channelCount, clock ? clock : &SDL_GetTicks64));
}

Speaker::Speaker(int channelCount, Clock clock)
    : clock(clock),
      card(std::make_unique<Card>(channelCount)),
      thread(std::make_unique<CommandThread<Command>>(
          [card = card.get()](const Command& command) { (card->*command.action)(command); },
          [card = card.get()](const std::string& what) { card->Failed(what); })) {}

Speaker::~Speaker() {
  // What was asked is carried out, then the thread ends, and only then does the mixer close.
  Post({.action = &Card::EndThread});
  thread.reset();
  card->TellWhatWasSaid();
  card.reset();
  Mix().CloseAudio();
  Mix().Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Post(Command command) {
  command.ticks = clock();
  thread->Post(command);
}

void Speaker::Play(int channel, const Path& file, bool loop) {
  Post({.action = &Card::Play, .channel = channel, .file = &file, .on = loop});
}

void Speaker::Stop(int channel) { Post({.action = &Card::Stop, .channel = channel}); }

void Speaker::SetEffectsMuted(bool muted) { Post({.action = &Card::SetEffectsMuted, .on = muted}); }

void Speaker::LoopMusic(const Path& file) { Post({.action = &Card::LoopMusic, .file = &file}); }

void Speaker::StopMusic() { Post({.action = &Card::StopMusic}); }

void Speaker::SetMusicVolume(float volume) { Post({.action = &Card::SetMusicVolume, .volume = volume}); }

void Speaker::SetPaused(bool value) { Post({.action = &Card::SetPaused, .on = value}); }

void Speaker::Update() {
  if (const uint64_t now = clock(); now >= nextSweep) {
    nextSweep = now + kSweepMilliseconds;
    Post({.action = &Card::LetUnheardGo});
  }
  card->TellWhatWasSaid();
}

size_t Speaker::EffectsHeld() const { return card->effectsHeld; }
size_t Speaker::EffectBytesHeld() { return effectBytes; }

}  // namespace plosk
