/*
 * Times sound effects and one looping piece of music, and passes on to the speaker, if there is
 * one, what should be heard. Play and PlayCapped put a clip into a free voice; Update then ages
 * the voices, sounds those whose delay has passed and frees those that have played out. Music
 * takes a separate path: PlayPlaylist only sets what is wanted, and FadeMusic brings the audible
 * piece round to it. A voice's place in the array is its speaker channel, so voices must never be
 * moved.
 */
#include "engine/audio/audio_mixer.hpp"

#include <algorithm>

#include "engine/audio/speaker.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"

namespace plosk {
namespace {

// The time from full volume to silence, and again from silence to full: at 60 frames a second, 21
// frames each way.
constexpr float kMusicFadeSeconds = 0.35f;

}  // namespace

AudioMixer::AudioMixer(const Path& soundsFolder) { ReadManifest(soundsFolder); }

void AudioMixer::OpenSpeaker() {
  // Further calls do nothing once a speaker is open, but one that failed to open is tried again.
  if (speaker) return;
  speaker = Speaker::Open(kVoiceCount);
  if (!speaker) return;
  speaker->SetEffectsMuted(!effectsEnabled);
  // What began before, such as a loop of the first frame, is heard from its start.
  for (const Voice& voice : voices) {
    // Voices still in their delay are passed over, as Sound starts them when it ends. Music needs
    // nothing here: the next FadeMusic finds it wanted but not yet audible.
    if (voice.id != 0 && voice.age >= 0) speaker->Play(ChannelOf(voice), voice.clip->file, voice.options.loop);
  }
  speaker->SetPaused(suspended);
}

AudioMixer::~AudioMixer() = default;

void AudioMixer::ReadManifest(const Path& soundsFolder) try {
  // A file that cannot be read becomes empty text, which fails to parse and so ends in the same
  // catch as a damaged one.
  const Json manifest = Json::parse(ReadFile(soundsFolder / "sounds.json").value_or(""));
  for (const auto& [name, entry] : manifest.items()) {
    // Voices and the playlist point at these entries, which a map never moves as it grows.
    clips[name] = {.name = name,
                   .group = entry.at("group"),
                   .file = soundsFolder / (name + ".ogg"),
                   .seconds = entry.at("seconds"),
                   .cap = entry.at("cap")};
  }
} catch (const Json::exception&) {
  LogError("The sounds in {} are missing or damaged", soundsFolder.string());
}

const AudioMixer::Clip* AudioMixer::FindClip(std::string_view name) const {
  if (const auto found = clips.find(name); found != clips.end()) return &found->second;
  // A missing manifest has been reported once already.
  if (!clips.empty()) LogFault("There is no sound named {}", name);
  return nullptr;
}

void AudioMixer::Update(float unscaledSeconds) {
  if (speaker) speaker->Update();
  if (suspended) return;
  // What a callback starts has not been playing during this frame.
  const uint64_t newest = lastId;
  // The end is read again on each pass, since a callback may add voices or stop them.
  for (size_t i = 0; i < voicesInUseEnd; ++i) {
    if (Voice& voice = voices[i]; voice.id != 0 && voice.id <= newest) Advance(voice, unscaledSeconds);
  }
  while (voicesInUseEnd > 0 && voices[voicesInUseEnd - 1].id == 0) --voicesInUseEnd;
  FadeMusic(unscaledSeconds);
}

void AudioMixer::SetSuspended(bool value) {
  suspended = value;
  if (speaker) speaker->SetPaused(value);
}

SoundHandle AudioMixer::Play(std::string_view clip, PlayOptions options) {
  const Clip* found = FindClip(clip);
  return found ? AddVoice(*found, std::move(options), {}) : SoundHandle();
}

SoundHandle AudioMixer::PlayCapped(std::string_view clip, std::string_view capId) {
  const Clip* found = FindClip(clip);
  if (!found) return {};
  if (capId.empty()) capId = found->group;
  // Only voices from PlayCapped carry a cap name. With a cap of 2, a third request gets an empty
  // handle until one of the two is over.
  if (std::ranges::count(voices, capId, &Voice::capId) >= found->cap) return {};
  return AddVoice(*found, {}, capId);
}

SoundHandle AudioMixer::AddVoice(const Clip& clip, PlayOptions options, std::string_view capId) {
  const auto voice = std::ranges::find(voices, uint64_t{0}, &Voice::id);
  // With all 128 voices taken, the new sound is dropped rather than an older one cut off.
  if (voice == voices.end()) return {};
  voicesInUseEnd = std::max(voicesInUseEnd, static_cast<size_t>(voice - voices.begin()) + 1);
  const SoundHandle handle{++lastId};
  // A delay of 0.5 starts the age at -0.5, and a negative delay counts as none. It must be read
  // before the options are moved away below.
  const float age = -std::max(options.delay, 0.f);
  *voice = {.id = handle.id, .clip = &clip, .capId = std::string(capId), .options = std::move(options), .age = age};
  if (age == 0) Sound(*voice);
  return handle;
}

void AudioMixer::Sound(Voice& voice) {
  // Any overshoot is dropped, so a clip runs its full length from here: -0.01 plus a frame of
  // 0.016 becomes 0, not 0.006.
  voice.age = 0;
  if (speaker) speaker->Play(ChannelOf(voice), voice.clip->file, voice.options.loop);
  if (effectsEnabled && onPlayed) onPlayed(voice.clip->name);
}

void AudioMixer::Advance(Voice& voice, float seconds) {
  const bool wasWaiting = voice.age < 0;
  voice.age += seconds;
  if (wasWaiting) {
    if (voice.age >= 0) Sound(voice);
  } else if (!voice.options.loop && voice.age >= voice.clip->seconds) {
    // The voice is freed before the callback runs, so the callback can start a sound in the same
    // place and finds this one no longer playing.
    const Voice ended = std::exchange(voice, {});
    if (ended.options.onEnd) Guarded("the end of a sound", ended.options.onEnd);
  }
}

void AudioMixer::Silence(Voice& voice) {
  // A free voice sends no word to the speaker. Clearing the voice also discards its onEnd
  // uncalled.
  if (speaker && voice.id != 0) speaker->Stop(ChannelOf(voice));
  voice = {};
}

void AudioMixer::Stop(SoundHandle sound) {
  // Ids are not reused, so an old handle finds nothing. An empty one finds a free voice, which
  // Silence merely clears again.
  if (const auto voice = std::ranges::find(voices, sound.id, &Voice::id); voice != voices.end()) Silence(*voice);
}

bool AudioMixer::IsPlaying(SoundHandle sound) const {
  // Without the first test, an empty handle would match any free voice.
  return sound && std::ranges::find(voices, sound.id, &Voice::id) != voices.end();
}

void AudioMixer::StopEffects() {
  for (Voice& voice : voices) Silence(voice);
}

void AudioMixer::SetEffectsEnabled(bool enabled) {
  effectsEnabled = enabled;
  if (speaker) speaker->SetEffectsMuted(!enabled);
}

void AudioMixer::PlayPlaylist(std::string_view name) {
  const Clip* found = FindClip(name);
  if (!found || found == playlist) return;
  playlist = found;
  // No time passes here: the music starts at once if none is audible, and otherwise the fade is
  // left to Update.
  FadeMusic(0);
  if (onPlayed) onPlayed(name);
}

void AudioMixer::StopMusic() {
  // With nothing audible left to fade out, the next playlist starts at once and at full fade.
  playlist = audibleMusic = nullptr;
  if (speaker) speaker->StopMusic();
}

void AudioMixer::SetMusicVolume(float volume) {
  musicVolume = std::clamp(volume, 0.f, 1.f);
  FadeMusic(0);
}

void AudioMixer::FadeMusic(float seconds) {
  if (!speaker || !playlist) return;
  const float step = seconds / kMusicFadeSeconds;
  // Falls while another piece is wanted and rises otherwise, so asking for the old piece again in
  // mid-fade brings it back from where it was.
  musicFade = std::clamp(musicFade + (audibleMusic == playlist ? step : -step), 0.f, 1.f);
  const bool changing = audibleMusic != playlist && (!audibleMusic || musicFade == 0);
  // A piece that replaces another starts silent and fades in; the first one starts at full. The
  // volume is sent before the new piece, so it does not begin at the wrong level.
  if (changing) musicFade = audibleMusic ? 0 : 1;
  // Told only of a change, as each word to the speaker wakes its thread.
  if (const float volume = musicVolume * musicFade; volume != speakerMusicVolume) {
    speakerMusicVolume = volume;
    speaker->SetMusicVolume(volume);
  }
  if (changing) {
    audibleMusic = playlist;
    speaker->LoopMusic(playlist->file);
  }
}

}  // namespace plosk
