/*
 * Builds the clips that blockers play, each a plain value made of timed key frames and, for
 * characters, pages of pictures. Small helpers supply the recurring parts: Body makes a track for
 * the child of that name, Squash pairs height with width, and Showing and Flapping make the
 * flipbooks. The crow clips take a stem and append a pose such as \"_idle\", so one set of
 * movements serves several characters.
 */
#include "pieces/blockers/blocker_clips.hpp"

#include "gameloop/game_main.hpp"

namespace plosk::blocker_clips {
namespace {

using enum Channel;

Track Body(Channel channel, std::vector<KeyFrame> keys) { return {"Body", channel, std::move(keys)}; }

// Squashes and stretches without changing volume; each key's value is the height.
std::vector<Track> Squash(std::vector<KeyFrame> heights) {
  std::vector<KeyFrame> widths = heights;
  // A height of .8 gives a width of 1.25, so their product stays 1. No height may be zero. Times
  // and easing are copied along with the keys.
  for (KeyFrame& key : widths) key.value = 1 / key.value;
  return {Body(ScaleY, std::move(heights)), Body(ScaleX, std::move(widths))};
}

Flipbook Showing(const std::string& picture) { return {"Body", {{0, picture}}}; }

Flipbook Flapping(const std::string& pictures, float length) {
  constexpr float kBeat = .08f;
  Flipbook wings{"Body"};
  // A length of .16 gives pages at 0 and .08; a third at .16 is left out, as a looping clip is
  // back at its first page by then.
  for (int beat = 0; static_cast<float>(beat) * kBeat < length; ++beat) {
    wings.pages.push_back({static_cast<float>(beat) * kBeat, pictures + (beat % 2 ? "_fly_down" : "_fly_up")});
  }
  return wings;
}

}  // namespace

Clip Flinch() {
  return {.name = "Flinch",
          .length = .36f,
          .tracks = Squash({{0, 1}, {.07f, .8f}, {.18f, 1.12f}, {.28f, .96f}, {.36f, 1}})};
}

Clip Appear() {
  return {.name = "Appear", .length = .45f, .tracks = {Body(Scale, {{0, .3f}, {.45f, 1, Ease::OutBack}})}};
}

Clip Spin() {
  // Turns one and a half times while shrinking to nothing. The hold keeps it at scale 0, where it
  // would otherwise be free to reappear.
  return {
      .name = "Spin",
      .length = .55f,
      .hold = true,
      .tracks = {Body(Rotation, {{0, 0}, {.55f, 540, Ease::InQuad}}), Body(Scale, {{0, 1}, {.55f, 0, Ease::InBack}})}};
}

Clip Wiggle(std::string name) {
  return {.name = std::move(name),
          .length = .6f,
          .tracks = {Body(Rotation, {{0, 0}, {.1f, 7}, {.25f, -7}, {.4f, 4}, {.6f, 0}})}};
}

Clip Breathe() {
  // The first and last keys are equal, so the loop closes without a jump.
  return {.name = "Idle", .length = 1.8f, .loop = true, .tracks = Squash({{0, 1}, {.9f, .95f}, {1.8f, 1}})};
}

Clip CrowIdle(const std::string& pictures) {
  // The eyes stay shut for the last .15 seconds of each 3.4.
  return {.name = "Idle",
          .length = 3.4f,
          .loop = true,
          .flipbooks = {{"Body", {{0, pictures + "_idle"}, {3.25f, pictures + "_blink"}}}}};
}

Clip CrowFidget(const std::string& pictures) {
  return {.name = "Fidget",
          .length = .7f,
          .tracks = {Body(Y, {{0, 0}, {.15f, 7}, {.3f, 0}, {.45f, 7}, {.6f, 0}})},
          .flipbooks = {Showing(pictures + "_caw")}};
}

Clip CrowHop(const std::string& pictures) {
  // The length follows the game's own time for a crow's move, with the top of the hop at half of
  // it, so a change there carries over to this clip.
  constexpr float kLength = GameMain::CrowMovingTime;
  return {.name = "Hop",
          .length = kLength,
          .tracks = {Body(Y, {{0, 0}, {kLength / 2, 24, Ease::OutQuad}, {kLength, 0, Ease::InQuad}}),
                     Body(Scale, {{0, 1}, {kLength / 2, 1.2f}, {kLength, 1}})},
          .flipbooks = {Flapping(pictures, kLength)}};
}

Clip CrowFlap(const std::string& pictures) {
  return {.name = "Flap", .length = .16f, .loop = true, .flipbooks = {Flapping(pictures, .16f)}};
}

Clip CrowHit(const std::string& pictures) {
  Clip clip = Wiggle("Hit");
  // The scale track ends at .3 while the wiggle runs on to .6. With the hold, the crow stays at
  // 1.1 and in its hit pose until another clip plays.
  clip.hold = true;
  clip.tracks.push_back(Body(Scale, {{0, 1.35f}, {.3f, 1.1f}}));
  clip.flipbooks = {Showing(pictures + "_hit")};
  return clip;
}

Clip CrowAttack(const std::string& pictures) {
  // Leans back slowly until .45, then strikes forward within .15 seconds and returns upright.
  return {.name = "Attack",
          .length = 1.1f,
          .tracks = {Body(Rotation, {{0, 0}, {.45f, -22}, {.6f, 20, Ease::InQuad}, {1.1f, 0}}),
                     Body(Scale, {{0, 1}, {.45f, 1.3f}, {1.1f, 1}})},
          .flipbooks = {Showing(pictures + "_caw")}};
}

Clip Stunned(const std::string& pictures) {
  // The stars' width runs from 1 through 0 to -1 and back, which mirrors them halfway and looks
  // like circling. Both tracks end where they began, for the loop.
  return {
      .name = "Stunned",
      .length = 1.2f,
      .loop = true,
      .tracks = {Body(Rotation, {{0, -7}, {.6f, 7}, {1.2f, -7}}), {"Stars", ScaleX, {{0, 1}, {.6f, -1}, {1.2f, 1}}}},
      .flipbooks = {Showing(pictures + "_stunned"), {"Stars", {{0, "blockers/dizzy_stars"}}}}};
}

Clip Recover() { return Wiggle("Recover"); }

Clip Dead(const std::string& pictures) {
  // Starts stretched to 1.5, and so two thirds as wide, then bounces to its normal shape. The hold
  // leaves the dead pose standing.
  return {.name = "Dead",
          .length = .4f,
          .hold = true,
          .tracks = Squash({{0, 1.5f}, {.4f, 1, Ease::OutBounce}}),
          .flipbooks = {Showing(pictures + "_dead")}};
}

Clip Strain(std::string name, const std::string& picture, float release) {
  // With a release of 1 it is lowest at .92, springs to 1.3 at 1 and has settled by 1.6. The
  // release must be later than .08, or the second key would not come after the first.
  return {.name = std::move(name),
          .length = release + .6f,
          .tracks = Squash({{0, 1}, {release - .08f, .72f}, {release, 1.3f}, {release + .6f, 1, Ease::OutElastic}}),
          .flipbooks = {Showing(picture)}};
}

}  // namespace plosk::blocker_clips
