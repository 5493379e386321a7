/*
 * Feeds short recipes to the parser, the mixer and the packer, and checks notes, samples and
 * written files in turn. ParseRecipe turns a text into one score for each member of its family,
 * MixDown turns a score into stereo frames, and PackSounds does the work for a folder of recipes.
 * Most refusals are matched by a part of the message, so a test shows which rule stopped the
 * recipe and not just that one did.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <span>

#include "engine/core/json.hpp"
#include "tools/pack_sounds/mixdown.hpp"
#include "tools/pack_sounds/sound_pack.hpp"

namespace plosk::synth {
namespace {

// Takes the first score only, which is the whole result for a recipe without a family line.
std::vector<Frame> Mix(std::string_view recipe) { return MixDown(ParseRecipe("test", recipe).at(0)); }

// Each recipe, and what its refusal says.
void ExpectRefused(std::span<const std::pair<const char*, const char*>> recipes) {
  for (const auto& [recipe, message] : recipes) {
    EXPECT_THAT([&] { ParseRecipe("far", recipe); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)))
        << recipe;
  }
}

TEST(SoundRecipe, PlacesHeldNotesChordsAndGlidesOnEveryMemberOfAFamily) {
  // At tempo 120 a beat lasts half a second, so at=2 starts the line at 1 s. A4 fills one step and
  // the dash holds it for another, hence 1 s in all. The bar takes no time and the dot rests until
  // 2.5 s, where the chord begins. The # in F#5 is a sharp, while the one that stands apart starts
  // a comment.
  const auto scores = ParseRecipe("up", "family 1=0 2=1\ntempo 120\nflute at=2 step=1 A4 - | . B4+F#5>C6 # end");
  ASSERT_EQ(scores.size(), 2);
  EXPECT_EQ(scores[1].name, "up2");
  const auto summary = [](const Score& score) {
    std::vector<std::array<double, 4>> rows;
    for (const Note& n : score.notes) rows.push_back({n.start, n.tone.seconds, n.tone.pitch, n.tone.endPitch});
    return rows;
  };
  using Rows = decltype(summary({}));
  // Pitches are MIDI numbers, with A4 at 69. A note without a glide ends on the pitch it starts
  // on; F#5>C6 runs from 78 to 84.
  EXPECT_EQ(summary(scores[0]), (Rows{{1, 1, 69, 69}, {2.5, 0.5, 71, 71}, {2.5, 0.5, 78, 84}}));
  // One step up the scale is not a fixed number of semitones: A to B adds two, B to C adds one. F#
  // becomes G#, 78 to 80, so the sharp is kept.
  EXPECT_EQ(summary(scores[1]), (Rows{{1, 1, 71, 71}, {2.5, 0.5, 72, 72}, {2.5, 0.5, 80, 86}}));
}

TEST(SoundRecipe, AMistakeNamesItsLine) {
  for (const char* line : {"kazoo C4", "bell H4", "bell - C4", "bell step=0 C4", "bell at=-1 C4", "bell pam=1 C4"}) {
    EXPECT_THAT([&] { ParseRecipe("ding", std::string("level -20\n") + line); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("ding, line 2")))
        << line;
  }
}

// A step as far as the integers go once wrapped the note round to a negative place in the scale.
TEST(SoundRecipe, AFamilyMemberMovesAtMostTenOctavesUpTheScale) {
  // C0 is 12, and 70 steps of a seven-note scale are ten octaves, or 120 semitones, which makes
  // 132. That is the last step allowed; 71 is refused below.
  EXPECT_EQ(ParseRecipe("up", "family 1=70\nbell C0").at(0).notes.at(0).tone.pitch, 132);
  for (const char* member : {"2=71", "2=2147483647", "2=-1", "2=two"}) {
    EXPECT_THAT([&] { ParseRecipe("up", fmt::format("family 1=0 {}\nbell C4", member)); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(member)))
        << member;
  }
}

// A repeat once counted up to any number, and a time as large as the doubles go asked for that much sound to be mixed.
TEST(SoundRecipe, AClipLastsAtMostTwoMinutesAndHoldsAtMostTenThousandNotes) {
  // 1000 steps of 0.1 s end at 100 s, inside the limit of 120. The same repeat with a step of 0.2
  // would take 200 s and is refused below.
  EXPECT_EQ(ParseRecipe("long", "bell repeat=1000 step=0.1 C4").at(0).notes.size(), 1000);
  EXPECT_EQ(ParseRecipe("late", "loop 120\nbell at=119 C4").at(0).notes.at(0).start, 119);
  // The cases stand just past a limit or far beyond it, where sums of times can leave the range of
  // a double. In the last one, eleven starts with 1000 repeats each make 11000 notes but end after
  // about 11 s, so the limit on notes has to catch it and not the one on time.
  const std::pair<const char*, const char*> cases[] = {
      {"bell repeat=1001 C4", "repeat takes a whole number from 1 to 1000"},
      {"bell repeat=2.5 C4", "repeat takes a whole number"},
      {"bell repeat=0 C4", "repeat takes a whole number"},
      {"bell step=inf C4", "not a number: \"inf\""},
      {"bell gain=nan C4", "not a number: \"nan\""},
      {"bell at=121 C4", "a note ends after the 120 seconds that a clip may last: \"C4\""},
      {"bell at=1e308 C4", "a note ends after"},
      {"bell step=1e308 C4 E4 G4", "a note ends after"},
      {"bell repeat=1000 step=0.2 C4", "a note ends after"},
      {"bell hold=1e6 C4", "a note ends after"},
      {"tempo 1e-300\nbell C4 E4", "a note ends after"},
      {"loop 121\nbell C4", "a loop lasts more than the 120 seconds"},
      {"bell at=0,1,2,3,4,5,6,7,8,9,10 repeat=1000 step=0.001 C4", "a clip has more than 10000 notes"},
  };
  ExpectRefused(cases);
}

// A gain as large as the doubles go once overflowed the mix into noise, and one small enough rounded it to silence. So
// did a level far below full scale, and a reverb far above the notes' own share drowned them, and overflowed too.
TEST(SoundRecipe, EveryLoudnessIsBoundedToWhatKeepsTheClipHeard) {
  const std::vector<Frame> plain = Mix("bell C4 E4");
  // The gain applies to every note here, so bringing the mix to its level cancels it, and a sample
  // 0.2 s in has to match the plain recipe.
  EXPECT_NEAR(Mix("bell gain=1000 C4 E4").at(kSampleRate / 5).left, plain.at(kSampleRate / 5).left, 1e-4)
      << "the mix is brought to its level";
  // Each recipe is at an end of what is allowed, or has a reverb too small to matter. The level of
  // -60 decibels is a factor of 10^(-60/20) = 0.001, so its peak is held to a far lower bound than
  // the others.
  const std::pair<const char*, float> heard[] = {{"bell gain=1000 fade=0.001 C4 E4", .1f},
                                                 {"bell gain=0.001 fade=1000 C4 E4", .1f},
                                                 {"level 0\nreverb 1\nbell C4 E4", .1f},
                                                 {"reverb 1e-300\nbell C4 E4", .1f},
                                                 {"level -60\nbell C4 E4", .001f}};
  for (const auto& [recipe, peak] : heard) {
    const std::vector<Frame> frames = Mix(recipe);
    // The sum is not finite if either channel is not, so one test covers both.
    EXPECT_TRUE(std::ranges::all_of(frames, [](Frame f) { return std::isfinite(f.left + f.right); })) << recipe;
    EXPECT_GT(std::ranges::max(frames, {}, &Frame::left).left, peak) << recipe;
  }
  // The bounds are tried from just outside and from far outside. 1e39 fits a double but not a
  // float, so it has to be refused rather than narrowed. Infinities and nan are turned down as
  // numbers, before the range matters; nan would compare false with both bounds. The messages
  // quote the word as it was written.
  const std::pair<const char*, const char*> refused[] = {
      {"bell gain=1001 C4", "gain takes a factor from 0.001 to 1000: \"1001\""},
      {"bell gain=0.0009 C4", "gain takes a factor from 0.001 to 1000: \"0.0009\""},
      {"bell gain=1e300 C4", "gain takes a factor from 0.001 to 1000: \"1e300\""},
      {"bell gain=1e-300 C4", "gain takes a factor from 0.001 to 1000: \"1e-300\""},
      {"bell fade=1e300 C4", "fade takes a factor from 0.001 to 1000: \"1e300\""},
      {"bell fade=1e-300 C4", "fade takes a factor from 0.001 to 1000: \"1e-300\""},
      {"level -61\nbell C4", "line 1: level takes decibels from -60 to 0: \"-61\""},
      {"level -1e300\nbell C4", "level takes decibels from -60 to 0: \"-1e300\""},
      {"level 0.5\nbell C4", "level takes decibels from -60 to 0: \"0.5\""},
      {"level 1e300\nbell C4", "level takes decibels from -60 to 0: \"1e300\""},
      {"level -inf\nbell C4", "not a number: \"-inf\""},
      {"level nan\nbell C4", "not a number: \"nan\""},
      {"reverb -0.01\nbell C4", "line 1: reverb takes a share from 0 to 1: \"-0.01\""},
      {"reverb 1.01\nbell C4", "reverb takes a share from 0 to 1: \"1.01\""},
      {"reverb 1e39\nbell C4", "reverb takes a share from 0 to 1: \"1e39\""},
      {"reverb -1e39\nbell C4", "reverb takes a share from 0 to 1: \"-1e39\""},
      {"reverb inf\nbell C4", "not a number: \"inf\""},
      {"reverb nan\nbell C4", "not a number: \"nan\""},
  };
  ExpectRefused(refused);
}

TEST(SoundMixdown, ANoteIsInTuneBelowThePeakAndFreeOfClicks) {
  // The step of 1.2 s leaves a full second to count in, clear of the fades. Without reverb nothing
  // but the note is in the frames.
  const std::vector<Frame> frames = Mix("level 0\nreverb 0\nbubble step=1.2 A4");
  int cycles = 0;
  // Counts the upward crossings of zero over exactly one second, which gives the frequency in
  // hertz. The window can cut a cycle at its ends, hence the tolerance of one.
  for (int i = 100; i < 100 + kSampleRate; ++i) cycles += frames[i].left <= 0 && frames[i + 1].left > 0;
  EXPECT_NEAR(cycles, 440, 1);
  EXPECT_NEAR(std::ranges::max(frames, {}, &Frame::left).left, kHighestPeak, 0.01);
  // Near silence a few frames from either end means that the sound does not start or stop with a
  // jump, which would be heard as a click.
  EXPECT_NEAR(frames[5].left, 0, 0.005);
  EXPECT_NEAR(frames[frames.size() - 5].left, 0, 0.001);
}

TEST(SoundMixdown, ALoopHearsItsOwnEndAtItsStart) {
  const std::vector<Frame> early = Mix("loop 1\nbell C5");
  // The bell rings on past the end of the one-second loop, and that part must be folded back to
  // the start. The late clip is then the early one turned by half a second.
  const std::vector<Frame> late = Mix("loop 1\nbell at=0.5 C5");
  ASSERT_EQ(late.size(), kSampleRate);
  for (int i = 0; i < kSampleRate; ++i) {
    // For the second half of `i` the index wraps to the start of `late`, where the folded tail
    // lies. ASSERT stops at the first bad frame instead of reporting thousands.
    ASSERT_NEAR(late[(i + kSampleRate / 2) % kSampleRate].left, early[i].left, 0.005) << i;
  }
}

TEST(SoundPack, RedoesOnlyWhatChangedAndDropsWhatIsGone) {
  const TemporaryFolder sources, out;
  WriteFile(sources.path / "caps.json", R"({"taps": 3})");
  // The slashes bind tighter than +=, so the suffix is added to the finished path:
  // taps/kept.sound.
  for (const char* name : {"kept", "edited", "removed"}) WriteFile(sources.path / "taps" / name += ".sound", "pop C5");
  PackSounds(sources.path, out.path);

  // Marks the results of the first run. A file that is encoded again loses the mark, so the mark
  // shows what the second run left alone.
  for (const char* name : {"kept.ogg", "edited.ogg"}) WriteFile(out.path / name, "untouched");
  WriteFile(sources.path / "taps/edited.sound", "loop 0.5\npop C5");
  RemovePath(sources.path / "taps/removed.sound");
  PackSounds(sources.path, out.path);

  EXPECT_EQ(ReadFile(out.path / "kept.ogg"), "untouched");
  // An Ogg stream begins with these four letters, so the mark has been replaced by real sound.
  EXPECT_THAT(*ReadFile(out.path / "edited.ogg"), testing::StartsWith("OggS"));
  EXPECT_FALSE(FileExists(out.path / "removed.ogg"));
  // Sounds are listed by bare name, without folder or suffix. The length follows the new loop
  // line, and the cap comes from the entry for the folder taps in caps.json.
  const Json edited = Json::parse(*ReadFile(out.path / "sounds.json"))["edited"];
  EXPECT_EQ(edited["seconds"], 0.5);
  EXPECT_EQ(edited["cap"], 3);
}

}  // namespace
}  // namespace plosk::synth
