/*
 * Builds the look of three booster effects (hammer blow, candy pack, missed tap) on nodes that the
 * boosters later spawn by name. Each builder lays out its whole effect at once, with delays
 * counted from the spawn. The boosters change the board by waits of their own, so a delay here and
 * its wait there must be altered together.
 */
#include "engine/clips/animator.hpp"
#include "pieces/boosters/booster_kinds.hpp"
#include "pieces/effects/effect_kit.hpp"
#include "pieces/piece_colors.hpp"

namespace plosk {
namespace {

using enum Channel;

constexpr Color kWarmLight = Color::Rgb(0xffe27a);

// Rears back, and comes down on the cell after half a second.
void BuildHammer(Node& node) {
  // The hammer's Apply waits the same .5 s before it crushes the cell, so the flash, ring and
  // sparks coincide with the hit.
  constexpr float kImpact = .5f;
  fx::Flash(fx::OverBoard(node, 20), kWarmLight, 190, kImpact);
  fx::Ring(node, kWhite, 170, kImpact);
  fx::Sparks(node, {kWarmLight, kWhite}, {.count = 12, .reach = 90, .size = 28, .delay = kImpact});
  AddImage(node.AddChild("Grip", {86, -8}), "items/hammer", {.at = {-30, 44}, .size = {132, 132}});
  node.Add<Animator>().AddDefault(
      {.name = "Swing",
       .length = 1,
       .hold = true,
       .tracks = {{"Grip",
                   Rotation,
                   {{0, 0}, {.38f, -48, Ease::OutCubic}, {kImpact, 42, Ease::InCubic}, {.8f, 15, Ease::OutQuad}}},
                  {"Grip", Scale, {{0, .3f}, {.2f, 1, Ease::OutBack}}},
                  {"Grip", Opacity, {{.7f, 1}, {1, 0}}}}});
}

// Drops onto the cell, swells and trembles, and bursts.
void BuildCandyPack(Node& node) {
  // BoosterCandyPack::Apply waits .16 s and then 2.14 s, which add up to kBurst; its first shake
  // falls on the landing and its blast on the burst.
  constexpr float kLanding = .16f, kBurst = 2.3f;
  fx::Puffs(fx::OverBoard(node, 20), {kWhite}, {.reach = 80, .size = 44, .delay = kLanding});
  fx::Rays(node, kWarmLight, 420, .3f, kBurst);
  fx::Gather(node, RainbowColors(), kBurst - .5f, {.count = 40, .reach = 260, .size = 26, .delay = kLanding});
  const std::string pack = "items/candy_pack";
  // Two flares act as one pack. This one drops from 107 above the cell and ends at .16 s; the next
  // starts then, at the same size of 100. Neither fades out, which would show as a blink at the
  // handover.
  fx::Flare(node, {.sprite = pack,
                   .life = kLanding,
                   .from = Vec2(100),
                   .to = Vec2(100),
                   .at = {0, 107},
                   .travel = {0, -107},
                   .travelEase = Ease::InQuad,
                   .fadeOut = 0});
  fx::Flare(node, {.sprite = pack,
                   .delay = kLanding,
                   .life = kBurst - kLanding,
                   .from = Vec2(100),
                   .to = Vec2(210),
                   .ease = Ease::InQuad,
                   .tremble = 9,
                   .fadeOut = 0});
  fx::Flash(node, kWhite, 900, kBurst, .5f);
  // The rings start at 2.3, 2.5 and 2.7 s, so the 4 s for which the booster spawns the effect must
  // outlast the last of them.
  for (const float lag : {0.f, .2f, .4f}) fx::Ring(node, kWarmLight, 1300, kBurst + lag, .9f);
  fx::Shards(node, RainbowColors(), {.count = 50, .reach = 380, .size = 30, .delay = kBurst}, "fx/confetti");
}

void BuildMiss(Node& node) {
  // Its life equals kMissTime in TapBooster::Aim, which spawns it.
  fx::Flare(fx::OverBoard(node, 20), {.sprite = "ui/icon_close",
                                      .color = Color::Rgb(0xff4a5e),
                                      .life = .5f,
                                      .from = Vec2(40),
                                      .to = Vec2(84),
                                      .ease = Ease::OutElastic,
                                      .fadeOut = .3f});
}

}  // namespace

void AddBoosterTemplates(Templates& templates) {
  templates.Add("Eff_item_hammer", BuildHammer);
  templates.Add("Eff_item_candypack_bomb", BuildCandyPack);
  templates.Add("Eff_Itemuse_fail", BuildMiss);
}

}  // namespace plosk
