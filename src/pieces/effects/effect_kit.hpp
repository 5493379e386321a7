#pragma once

#include <string>
#include <vector>

#include "engine/drawing/particles.hpp"

// The parts that effect templates are put together from. Each plays from the moment its node is activated, so a
// pooled effect starts afresh at every spawn, and none costs anything while it is not drawn. Later parts are drawn
// over earlier ones.
//
//   templates.Add("CrateBreak", [](Node& node) {
//     fx::OverBoard(node);
//     fx::Flash(node, kCream, 120);
//     fx::Shards(node, {kOak, kPine}, {.count = 12});
//   });
namespace plosk::fx {

// One picture that grows, travels, turns and fades.
struct FlareOptions {
  std::string sprite;
  Color color;
  Blend blend = Blend::Normal;
  float delay = 0;
  float life = .4f;
  // Plays again and again.
  bool loop = false;
  // Width and height at the start and at the end.
  Vec2 from{68}, to{68};
  Ease ease = Ease::OutCubic;
  Vec2 at{0}, travel{0};
  Ease travelEase = Ease::Linear;
  // Degrees at the start, and how many more by the end, at an even pace unless eased.
  float rotation = 0, turn = 0;
  Ease turnEase = Ease::Linear;
  // How far it trembles by the end.
  float tremble = 0;
  // Shares of the life spent fading.
  float fadeIn = 0, fadeOut = .5f;
};

struct BurstOptions {
  int count = 8;
  // About how far the particles get, and how wide they are.
  float reach = 60;
  float size = 18;
  float delay = 0;
};

// Draws the effect above pieces and blockers.
Node& OverBoard(Node& effect, int order = 0);

void Flare(Node& effect, FlareOptions options);
// A soft light that swells and dies.
void Flash(Node& effect, Color color, float diameter, float delay = 0, float life = .3f);
// A shock wave.
void Ring(Node& effect, Color color, float diameter, float delay = 0, float life = .4f);
// A turning sunburst.
void Rays(Node& effect, Color color, float diameter, float delay = 0, float life = .6f);

// Splinters that are thrown out and fall.
void Shards(Node& effect, std::vector<Color> colors, BurstOptions burst = {}, std::string sprite = "fx/shard");
// Glints that fly out and hang in the air.
void Sparks(Node& effect, std::vector<Color> colors, BurstOptions burst = {});
// Fast lines, straight outward.
void Streaks(Node& effect, std::vector<Color> colors, BurstOptions burst = {});
// Clouds of dust.
void Puffs(Node& effect, std::vector<Color> colors, BurstOptions burst = {});
// Glints that rush inward from `reach`, for so many seconds; `count` is a second's worth.
void Gather(Node& effect, std::vector<Color> colors, float seconds, BurstOptions burst = {});
// Glints left behind wherever the effect is moved.
void Trail(Node& effect, std::vector<Color> colors, float size = 22);

// Shakes the board, leaving the panel still.
void ShakeBoard(float strength, float seconds);

}  // namespace plosk::fx
