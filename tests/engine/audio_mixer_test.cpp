/*
 * Drives an AudioMixer through time by handing seconds to Update, so delays, lengths and caps are
 * checked without waiting for them. A fixture gives each of those tests its own manifest and
 * records what onPlayed reports. The SpeakerTest cases pick an SDL driver through the environment,
 * which has to be set before the speaker opens. The speaker works on a thread of its own, so the
 * last two cases poll it or close it before they count.
 */
#include "engine/audio/audio_mixer.hpp"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/speaker.hpp"
#include "engine/core/json.hpp"

#include "support/engine_test.hpp"

namespace plosk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioMixerTest : public testing::Test {
 protected:
  AudioMixerTest() {
    audio.onPlayed = [this](std::string_view clip) { heard.emplace_back(clip); };
  }

  // Runs while audio is being initialised, so it may use only log and folder, which are declared
  // above audio and therefore already exist. pop and crack share the group clear, which lets a
  // test tell a cap on a group from a cap on a clip.
  const Path& WithManifest() const {
    WriteFile(folder.path / "sounds.json", R"({
      "pop": {"group": "clear", "cap": 2, "seconds": 1}, "crack": {"group": "clear", "cap": 2, "seconds": 1},
      "ding": {"group": "bells", "cap": 1, "seconds": 1},
      "Waltz": {"group": "music", "cap": 1, "seconds": 9}, "March": {"group": "music", "cap": 1, "seconds": 9}})");
    return folder.path;
  }

  LogWatch log;
  TemporaryFolder folder;
  AudioMixer audio{WithManifest()};
  std::vector<std::string> heard;
  int ends = 0;
  std::function<void()> countEnd = [this] { ++ends; };
};

TEST_F(AudioMixerTest, ASoundWaitsOutItsDelayAndLastsItsLengthInTheForeground) {
  const SoundHandle sound = audio.Play("pop", {.delay = 0.5f, .onEnd = countEnd});
  audio.Update(0.25f);
  EXPECT_THAT(heard, IsEmpty());
  audio.Update(0.25f);
  EXPECT_THAT(heard, ElementsAre("pop"));

  // The suspended 60 seconds must not count: pop lasts 1 second, and 0.75 + 0.25 uses that up
  // exactly at the last Update.
  audio.SetSuspended(true);
  audio.Update(60);
  audio.SetSuspended(false);
  audio.Update(0.75f);
  EXPECT_TRUE(audio.IsPlaying(sound));
  audio.Update(0.25f);
  EXPECT_FALSE(audio.IsPlaying(sound));
  EXPECT_EQ(ends, 1);
}

TEST_F(AudioMixerTest, StoppingEndsLoopsAndWaitingSoundsButNeverALaterSound) {
  const SoundHandle loop = audio.Play("pop", {.loop = true, .onEnd = countEnd});
  audio.Update(5);
  EXPECT_TRUE(audio.IsPlaying(loop));
  audio.Stop(loop);
  const SoundHandle later = audio.Play("ding", {.delay = 1, .onEnd = countEnd});
  // The loop's handle is spent and the default one never named a sound, so neither call may touch
  // ding, which was asked for after the loop was stopped.
  audio.Stop(loop);
  audio.Stop({});
  EXPECT_FALSE(audio.IsPlaying(loop));
  EXPECT_TRUE(audio.IsPlaying(later));

  // ding is stopped within its delay of 1 second, so it is never heard, and a stopped sound does
  // not call onEnd: ends stays 0.
  audio.StopEffects();
  audio.Update(5);
  EXPECT_THAT(heard, ElementsAre("pop"));
  EXPECT_EQ(ends, 0);
}

TEST_F(AudioMixerTest, ASoundStartedByAnEndCallbackGetsItsFullLength) {
  SoundHandle next;
  // The callback runs inside Update(1), and ding lasts just 1 second. If that same step were also
  // taken off the new sounds, next would already be over at the check.
  audio.Play("pop", {.onEnd = [&] {
               audio.Play("crack");
               next = audio.Play("ding");
             }});
  audio.Update(1);
  EXPECT_TRUE(audio.IsPlaying(next));
}

TEST_F(AudioMixerTest, ACapIsSharedByAGroupUnlessItIsNamed) {
  // A plain Play does not count towards the cap of 2: pop and crack still get in after it, and
  // only the next pop is refused. The name own starts a count apart from the group's, and once
  // Update(1) has ended the sounds, their places are free again.
  audio.Play("pop");
  EXPECT_TRUE(audio.PlayCapped("pop"));
  EXPECT_TRUE(audio.PlayCapped("crack"));
  EXPECT_FALSE(audio.PlayCapped("pop"));
  EXPECT_TRUE(audio.PlayCapped("pop", "own"));
  EXPECT_TRUE(audio.PlayCapped("ding"));
  audio.Update(1);
  EXPECT_TRUE(audio.PlayCapped("pop"));
}

TEST_F(AudioMixerTest, MutedEffectsStillCallBackAndMusicIsNotRestarted) {
  audio.SetEffectsEnabled(false);
  audio.Play("pop", {.onEnd = countEnd});
  // The second Waltz finds itself already playing and changes nothing, while March replaces it.
  // After StopMusic the same name starts afresh, which gives the second March in heard.
  for (const char* name : {"Waltz", "Waltz", "March"}) audio.PlayPlaylist(name);
  audio.StopMusic();
  audio.PlayPlaylist("March");
  audio.Update(1);
  EXPECT_THAT(heard, ElementsAre("Waltz", "March", "March"));
  EXPECT_EQ(ends, 1);
}

TEST_F(AudioMixerTest, AnUnknownClipIsAFaultAndMissingContentOneError) {
  EXPECT_FALSE(audio.Play("Pop"));
  EXPECT_EQ(log.TakeFaults().size(), 1);
  AudioMixer empty(folder.path / "nowhere");
  EXPECT_FALSE(empty.PlayCapped("pop"));
  EXPECT_EQ(log.Count("missing or damaged"), 1);
}

TEST(SpeakerTest, PlaysThePackedFilesOrCarriesOnWithoutASoundCard) {
  for (const auto& [driver, warnings] : {std::pair("dummy", 0), std::pair("none-such", 1)}) {
    LogWatch log;
    setenv("SDL_AUDIODRIVER", driver, 1);
    AudioMixer audio(ContentFolder() / "sounds");
    audio.OpenSpeaker();
    unsetenv("SDL_AUDIODRIVER");
    audio.PlayPlaylist("Lobby");
    audio.PlayPlaylist("BGM");
    const SoundHandle loop = audio.Play("TV_Lobby_wheel_loop", {.loop = true});
    audio.Update(1);
    EXPECT_TRUE(audio.IsPlaying(loop));
    EXPECT_EQ(log.Count("without sound"), warnings) << driver;
    EXPECT_EQ(log.Count("Cannot play"), 0);
  }
}

// The speaker decodes on a thread of its own, and what it finds is told on the thread that asked.
TEST(SpeakerTest, WarnsOnceOfAFileThatCannotBeReadAndClosesWithDecodesInHand) {
  LogWatch log;
  std::vector<std::thread::id> warnedOn;
  const LogListener warnings([&](LogLevel, std::string_view line) {
    if (line.find("Cannot play") != line.npos) warnedOn.push_back(std::this_thread::get_id());
  });
  TemporaryFolder folder;
  const Path shipped = ContentFolder() / "sounds";
  WriteFile(folder.path / "sounds.json", R"({"pop": {"group": "clear", "cap": 9, "seconds": 1},
                                             "crack": {"group": "clear", "cap": 9, "seconds": 1}})");
  std::filesystem::copy_file(shipped / "TV_Lobby_wheel_end.ogg", folder.path / "pop.ogg");
  WriteFile(folder.path / "crack.ogg", "OggS, and then no sound at all");
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    AudioMixer audio(folder.path);
    audio.OpenSpeaker();
    for (const char* clip : {"crack", "pop", "crack", "pop"}) EXPECT_TRUE(audio.Play(clip));
    audio.Update(0.5f);
    audio.Play("crack");
  }
  // The mixer is gone by now, so no decode can add a warning after the count. Three plays of crack
  // have led to one.
  EXPECT_EQ(log.Count("Cannot play"), 1);
  EXPECT_EQ(log.Count("crack.ogg"), 1);
  EXPECT_THAT(warnedOn, ElementsAre(std::this_thread::get_id()));

  // Closed at once, with every shipped effect still to decode.
  {
    AudioMixer audio(shipped);
    audio.OpenSpeaker();
    const Json manifest = Json::parse(ReadFile(shipped / "sounds.json").value());
    for (const auto& [name, entry] : manifest.items()) {
      if (entry.at("group") != "music") audio.Play(name);
    }
  }
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(log.Count("Cannot play"), 1);
}

// The speaker's own clock, in milliseconds, which the test moves on.
uint64_t speakerNow = 0;

// A millisecond of silence, stereo at 16 bits: played out as soon as it starts.
std::string Blip() {
  constexpr uint32_t kRate = 44100;
  // 44100 / 1000 is 44 in whole numbers, so this is 44 frames of 4 bytes, 176 bytes.
  constexpr uint32_t kBytes = kRate / 1000 * 4;
  std::string wave;
  // Writes the low byte first, as a WAVE file requires: 44100 in 4 bytes becomes 44 AC 00 00.
  const auto put = [&](uint32_t value, int size) {
    for (int byte = 0; byte < size; ++byte) wave += static_cast<char>(value >> (8 * byte));
  };
  wave += "RIFF";
  // The RIFF size leaves out the first 8 bytes of the file: 4 for WAVE, 24 for the format chunk
  // and 8 for the data header make the 36.
  put(36 + kBytes, 4);
  wave += "WAVEfmt ";
  for (const auto [value, size] : {std::pair(16u, 4), {1u, 2}, {2u, 2}, {kRate, 4}, {kRate * 4, 4}, {4u, 2}, {16u, 2}})
    put(value, size);
  wave += "data";
  put(kBytes, 4);
  wave.append(kBytes, '\0');
  return wave;
}

// The speaker's thread carries out what it is told a moment later.
bool Eventually(const std::function<bool()>& condition) {
  for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5); !condition();) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// As in a lobby left alone after a level, where nothing plays for a while.
TEST(SpeakerTest, LetsGoOfAnEffectUnheardForTenSecondsThoughNothingElsePlays) {
  LogWatch log;
  TemporaryFolder folder;
  const Path pop = folder.path / "pop.wav", ding = folder.path / "ding.wav", loop = folder.path / "loop.wav",
             crack = folder.path / "crack.wav";
  for (const Path& file : {pop, ding, loop}) WriteFile(file, Blip());
  WriteFile(crack, "RIFF, and then no sound at all");
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  speakerNow = 0;
  const std::unique_ptr<Speaker> speaker = Speaker::Open(3, [] { return speakerNow; });
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(speaker);
  speaker->Play(0, loop, true);
  speaker->Play(1, pop, false);
  speaker->Play(2, crack, false);
  speaker->Update();
  ASSERT_TRUE(Eventually([&] { return speaker->EffectsHeld() == 2; }));
  // Long enough for the blip to have played out on the sound card.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));

  // One millisecond short of ten seconds pop must still be held, so ding makes three.
  speakerNow = 9'999;
  speaker->Update();
  speaker->Play(1, ding, false);
  ASSERT_TRUE(Eventually([&] { return speaker->EffectsHeld() == 3; }));

  // The loop still sounds, and a file that could not be read is not read again.
  speakerNow = 11'000;
  // pop was last started 11 seconds ago and goes, while ding was started 1,001 milliseconds ago
  // and stays.
  speaker->Update();
  EXPECT_TRUE(Eventually([&] { return speaker->EffectsHeld() == 2; }));
  speaker->Play(2, crack, false);
  speaker->Play(1, pop, false);
  EXPECT_TRUE(Eventually([&] { return speaker->EffectsHeld() == 3; }));
  speaker->Update();
  EXPECT_EQ(log.Count("Cannot play"), 1);
}

}  // namespace
}  // namespace plosk
