/*
 * Checks the way from a sound's number to its clip: named clips must be packed, a number without
 * one is only logged, and a delayed sound depends on its owner.
 */
#include "shell/sound/sound_sfx.hpp"

#include "support/engine_test.hpp"

namespace plosk {
namespace {

using SoundSFXTest = EngineTest;

TEST_F(SoundSFXTest, EveryClipThatTheGameNamesIsPacked) {
  // These are listed by name; the loop adds the clip of each number that has one.
  std::vector<std::string_view> clips = {"TV_Lobby_wheel_loop", "TV_Lobby_wheel_end", "Lobby", "BGM"};
  for (const SFXIndex index : AllOf<SFXIndex>()) {
    if (!SoundSFX::ClipOf(index).empty()) clips.push_back(SoundSFX::ClipOf(index));
  }
  for (const std::string_view clip : clips) EXPECT_TRUE(Audio().HasClip(clip)) << clip;
}

TEST_F(SoundSFXTest, ANumberWithoutAClipOnlyLogs) {
  EXPECT_FALSE(SoundSFX::Play(SFXIndex::TextDepth));
  EXPECT_FALSE(SoundSFX::PlayCap(SFXIndex::GameBoardRotate));
  EXPECT_EQ(log.Count("not set sound index"), 2);
}

TEST_F(SoundSFXTest, ADelayedSoundDiesWithItsOwner) {
  std::vector<std::string> heard;
  Audio().onPlayed = [&](std::string_view clip) { heard.emplace_back(clip); };
  Component& leaving = root.Add<Component>();
  // Both owners sit on the same node, so it is the component's end that silences a sound, not the
  // node's. Both sounds are due at .5 seconds: one owner goes at .4, and by .6 only the other's
  // sound is heard.
  SoundSFX::PlayCapDelay(leaving, 0.5f, SFXIndex::BlockDrop);
  SoundSFX::PlayCapDelay(root.Add<Component>(), 0.5f, SFXIndex::CollectGet);
  engine.RunFor(0.4);
  EXPECT_THAT(heard, testing::IsEmpty());
  leaving.DestroyComponent();
  engine.RunFor(0.2);
  EXPECT_THAT(heard, testing::ElementsAre("TV_ingame_obj_mission_get"));
}

}  // namespace
}  // namespace plosk
