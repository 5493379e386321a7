/*
 * Assembles the effects of combined specials from the parts in fx and registers them under their
 * block and effect kinds. The timings come from the constants of the mix classes, so the pictures
 * keep step with those classes when a constant changes. Most builders pass their node through
 * OverBoard in the first call, which sets the sorting for the whole effect, and then add parts
 * from back to front. Builders for a colour family also take an index into kPieceColors.
 */
#include "pieces/combinations/bomb_line_mix_effects.hpp"
#include "pieces/combinations/large_candy_mix_effect.hpp"
#include "pieces/combinations/rainbow_mix_effects.hpp"
#include "pieces/combinations/small_candy_mix_effect.hpp"
#include "pieces/effects/piece_effects.hpp"
#include "pieces/template_lists.hpp"

// What two specials look like when they go off together.
namespace plosk {
namespace {

using namespace fx;
using Block = SpawnStringBlockType;
using Effect = SpawnStringEffectType;

constexpr int kOrder = 5;
constexpr const PieceColor& kFire = kPieceColors[1];
constexpr const PieceColor& kSun = kPieceColors[2];
constexpr PieceColor kPeppermint{"", Color::Rgb(0xbdfff4), Color::Rgb(0x14c2b0)};

// Covers the whole board, wherever on it the effect is.
void Veil(Node& node, Color color, float seconds, float fadeIn, float fadeOut) {
  const Vec2 size(4000);
  // The start and end sizes are equal, so the sheet never grows and only its alpha changes.
  Flare(node, {.sprite = "ui/white",
               .color = color,
               .life = seconds,
               .from = size,
               .to = size,
               .fadeIn = fadeIn,
               .fadeOut = fadeOut});
}

// Two pictures that circle each other ever faster and closer until they meet.
void Orbit(Node& node, const std::string& first, const std::string& second, float seconds, float radius, float turns) {
  // The animator turns this child by name while each picture travels from its side to the centre,
  // which together makes a spiral. Ease::InBack first pushes the pictures slightly outward before
  // they rush in. With fadeOut at 0 they stay solid until they vanish at the meeting point, so the
  // caller should have something to show at that moment.
  Node& orbit = node.AddChild("Orbit");
  for (const float side : {-1.f, 1.f}) {
    Flare(orbit, {.sprite = side < 0 ? first : second,
                  .life = seconds,
                  .from = Vec2(kCell),
                  .to = Vec2(kCell + radius * .6f),
                  .at = {side * radius, 0},
                  .travel = {-side * radius, 0},
                  .travelEase = Ease::InBack,
                  .fadeOut = 0});
  }
  node.Add<Animator>().AddDefault(
      {.name = "Orbit",
       .length = seconds,
       .tracks = {{"Orbit", Channel::Rotation, {{0, 0}, {seconds, -360 * turns, Ease::InQuad}}}}});
}

void BuildDoubleBomb(Node& node) {
  // Everything hangs on this moment: the glints and the wind-up end here, the explosion starts
  // here, and the ring and embers follow .15 s later. The embers are emitted for .45 s and live up
  // to .35 s, so the last are gone .95 s after the bang.
  constexpr float kBang = SimpleSimpleMixEffect::kWindUpTime;
  Gather(OverBoard(node, kOrder), {kGold, kWhite}, kBang, {.count = 90, .reach = 200, .size = 80});
  WindUp(node, "pieces/any_bomb", kBang, 190);
  Explosion(node, kFire, 7 * kCell, kBang);
  Ring(node, kGold, 11 * kCell, kBang + .15f, .7f);
  // Embers hang over the crater while it stays empty.
  AddParticles(node, {.sprite = "fx/spark",
                      .colors = {kGold, kWhite, kFire.base},
                      .rate = 70,
                      .duration = .45f,
                      .delay = kBang + .15f,
                      .area = Vec2(5 * kCell),
                      .life = {.25f, .35f},
                      .speed = {10, 50},
                      .size = {20, 40},
                      .fadeIn = .3f});
}

void BuildCross(Node& node, const PieceColor& color) {
  // The explosion goes off one step before the time handed to Sweep. BuildTripleLine keeps the
  // same gap but counts from the other end: there the launch is the wind-up time itself and the
  // sweeps get one step more.
  constexpr float kLaunch = HVBombMixEffect::kWindUpTime - HVBombMixEffect::kStepTime;
  WindUp(OverBoard(node, kOrder), "pieces/any_hbomb", kLaunch, 130);
  WindUp(node, "pieces/any_vbomb", kLaunch, 130);
  for (const float angle : {0.f, 90.f}) {
    Sweep(node, color, {angle, 0, HVBombMixEffect::kWindUpTime, HVBombMixEffect::kStepTime, 1.25f});
  }
  Explosion(node, color, 2.6f * kCell, kLaunch);
}

void BuildTripleLine(Node& node, const char* sprite, float angle) {
  // The first step hits the middle of each line; the rockets reach the next cells a step later.
  constexpr float kLaunch = TripleLineMixEffect::kWindUpTime;
  constexpr float kStep = TripleLineMixEffect::kStepTime;
  Gather(OverBoard(node, kOrder), {kGold, kWhite}, kLaunch, {.count = 90, .reach = 170, .size = 70});
  WindUp(node, sprite, kLaunch, 3 * kCell);
  // The middle line comes last so that it is drawn over its neighbours, and it alone gets kSun.
  // The offsets are one cell to each side, which means rows at angle 0 and columns at angle 90.
  for (const float line : {-1.f, 1.f, 0.f}) {
    Sweep(node, line == 0 ? kSun : kFire, {angle, line * kCell, kLaunch + kStep, kStep, 1.25f});
  }
  Explosion(node, kFire, 3.4f * kCell, kLaunch);
}

void BuildTwoRainbows(Node& node) {
  constexpr float kBang = RainbowRainbowMixEffect::kWindUpTime;
  // Three phases fill the wind-up exactly: the orbit until 1.4 s, the swelling, and a collapse of
  // .2 s that ends at kBang. The swelling takes whatever is left, so the wind-up time must stay
  // above 1.6 s or kSwell is no longer positive.
  constexpr float kMeet = 1.4f, kCollapse = .2f, kSwell = kBang - kMeet - kCollapse;
  // The dark sheet outlasts the bang by .3 s, so the board does not light up before the collapse
  // is over.
  Veil(OverBoard(node, kOrder), Color::Rgb(0x1d0f3d, .6f), kBang + .3f, .25f, .1f);
  Flare(node, {.sprite = "fx/rays",
               .color = kGold,
               .blend = Blend::Add,
               .life = kBang,
               .from = Vec2(200),
               .to = Vec2(900),
               .ease = Ease::InOutSine,
               .turn = 300,
               .turnEase = Ease::InQuad,
               .fadeIn = .1f,
               .fadeOut = .05f});
  for (int id = 0; id < kPieceColorCount; ++id) {
    // The rings close in one after another, each starting .23 s before the previous one ends:
    // index 0 runs from .3 to .85 s, index 1 from .62 to 1.17 s.
    Flare(node, {.sprite = "fx/ring",
                 .color = kPieceColors[id].base,
                 .delay = .3f + .32f * static_cast<float>(id),
                 .life = .55f,
                 .from = Vec2(760),
                 .to = Vec2(60),
                 .ease = Ease::InQuad,
                 .fadeIn = .5f,
                 .fadeOut = .1f});
  }
  Gather(node, RainbowColors(), kBang, {.count = 70, .reach = 340, .size = 110});
  Orbit(node, "pieces/rainbow", "pieces/rainbow", kMeet, 70, 4);

  Node& merged = node.AddChild("Merged");
  FlareOptions ball{.sprite = "pieces/rainbow_swirl",
                    .delay = kMeet,
                    .life = kSwell,
                    .from = Vec2(110),
                    .to = Vec2(250),
                    .turn = -1080,
                    .tremble = 7,
                    .fadeOut = 0};
  Flare(merged, ball);
  // Flare took its own copy of ball, so changing it now leaves the swelling as it was. The second
  // flare begins exactly when the first ends, and std::exchange makes the old final size of 250
  // the new start while 20 becomes the end, so there is no jump in time or size.
  ball.delay += kSwell;
  ball.life = kCollapse;
  ball.from = std::exchange(ball.to, Vec2(20));
  ball.ease = Ease::InBack;
  // The swelling turned the ball by -1080 degrees, three whole turns, so starting again from
  // rotation 0 shows no jump in angle either.
  ball.turn = -360;
  Flare(merged, ball);
  Flash(merged, kWhite, 460, kMeet, .4f);
  Shards(merged, RainbowColors(), {.count = 20, .reach = 240, .size = 34, .delay = kMeet}, "fx/star");
}

// The outermost ring keeps pace with the circles of crushed cells.
void BuildRainbowWave(Node& node) {
  // The rings reach a radius of 12 cells in 12 ring times, which is one cell per kRingTime. That
  // holds only with the linear ease; the default one would rush ahead of the cells. Index 0 leads,
  // and each later ring follows .045 s behind.
  constexpr float kCells = 12;
  // One order above BuildTwoRainbows, so the wave covers what is left of that effect. The white is
  // at full strength at once and spends its whole life fading, as fadeIn is 0 and fadeOut is 1.
  Veil(OverBoard(node, kOrder + 1), kWhite.WithAlpha(.7f), .3f, 0, 1);
  Rays(node, kWhite, 1200, 0, 1.1f);
  for (int id = 0; id < kPieceColorCount; ++id) {
    Flare(node, {.sprite = "fx/ring",
                 .color = kPieceColors[id].base,
                 .delay = .045f * static_cast<float>(id),
                 .life = kCells * RainbowRainbowMixEffect::kRingTime,
                 .from = Vec2(0),
                 .to = Vec2(2 * kCells * kCell),
                 .ease = Ease::Linear});
  }
  Streaks(node, RainbowColors(), {.count = 36, .reach = 520, .size = 190});
  AddParticles(node, {.sprite = "fx/confetti",
                      .colors = RainbowColors(),
                      .burst = 90,
                      .life = {1.2f, 1.8f},
                      .speed = {200, 1100},
                      .gravity = {0, -220},
                      .drag = 2.5f,
                      .size = {12, 20},
                      .spin = {-500, 500}});
}

// The roll turns "Heading" the way it goes, and puts any special that the candy carries on "Seat".
void BuildRollingCandy(Node& node, const std::string& family, float size, float secondsPerTurn) {
  Node& heading = OverBoard(node, kOrder).AddChild("Heading");
  // The streak lies on the negative side of "Heading", behind the candy: centred at -.7 of the
  // size and 1.9 sizes long, it reaches from -1.65 to .25.
  AddImage(heading, "fx/streak", {.at = {-size * .7f, 0}, .size = {size * 1.9f, size}, .color = kMint.WithAlpha(.7f)});
  AddParticles(heading, {.sprite = "fx/puff",
                         .colors = {kWhite, kMint},
                         .rate = 45,
                         .loop = true,
                         .radius = {size * .2f, size * .45f},
                         .life = {.25f, .4f},
                         .speed = {20, 70},
                         .size = {size * .25f, size * .45f},
                         .endScale = .4f,
                         .rotation = {0, 360},
                         .trail = true});
  node.AddChild("Seat");
  Spinner(node.AddChild("Candy"), family + "_rolling", size, secondsPerTurn);
  // The gloss is added to the node and not to the spinning "Candy", so the highlight stays still
  // while the candy turns beneath it.
  AddImage(node, family + "_gloss", {.size = Vec2(size)});
}

void BuildCandyShatter(Node& node, float diameter) {
  Explosion(OverBoard(node, kOrder), kPeppermint, diameter);
  Shards(node, {kMint, kWhite, kPink}, {.count = 14, .reach = diameter * .7f, .size = diameter * .18f});
}

void BuildLargeCandyForming(Node& node) {
  constexpr float kMeet = .16f;
  Rays(OverBoard(node, kOrder), kMint, 460, 0, LargeCandyMixEffect::kJoinTime);
  Ring(node, kWhite, 380, .25f, .28f);
  Orbit(node, "pieces/candy", "pieces/candy", kMeet, 34, .5f);
  // The large candy appears when the two small ones meet and stays .05 s past the join time, which
  // covers the change to the next picture. Its final size of 3.2 cells is the one that the rolling
  // large candy is registered with, so the two match.
  Flare(node, {.sprite = "pieces/candy_large",
               .delay = kMeet,
               .life = LargeCandyMixEffect::kJoinTime - kMeet + .05f,
               .from = Vec2(90),
               .to = Vec2(3.2f * kCell),
               .ease = Ease::OutBack,
               .fadeOut = 0});
}

auto CandyJoining(const char* family, float seconds) {
  // The builder keeps family as a pointer, so it must be given text that lasts, such as a literal.
  return [=](Node& node, int id) {
    const PieceColor& color = kPieceColors[id];
    Rays(OverBoard(node, kOrder), color.light, 340, 0, seconds);
    Gather(node, {color.light, kMint, kWhite}, seconds, {.count = 60, .reach = 150, .size = 64});
    // The number of turns grows with the time, at an average of three per second: a join of .5 s
    // would make one and a half turns.
    Orbit(node, "pieces/candy", color.Sprite(family), seconds, 44, seconds * 3);
    Flash(node.AddChild("Meeting"), kWhite, 260, seconds - .12f, .2f);
  };
}

void BuildCandyAura(Node& node, int id) {
  // No OverBoard here: the aura sets no sorting of its own.
  Trail(node, {kPieceColors[id].light, kPieceColors[id].base}, 36);
  Spinner(node, kPieceColors[id].Sprite("pieces/candy_aura"), 132, .8f);
}

}  // namespace

void AddCombinationEffectTemplates(Templates& templates) {
  AddKind(templates, Effect::BombBombMixCrush, BuildDoubleBomb);
  AddKind(templates, Effect::HVBombMixCrush, [](Node& node) { BuildCross(node, kSun); });
  AddKind(templates, Effect::HBombBombMixCrush, [](Node& node) { BuildTripleLine(node, "pieces/any_hbomb", 0); });
  AddKind(templates, Effect::VBombBombMixCrush, [](Node& node) { BuildTripleLine(node, "pieces/any_vbomb", 90); });
  AddKind(templates, Block::RainbowRainbowMixMake, BuildTwoRainbows);
  AddKind(templates, Effect::RainbowRainbowMixRemove, BuildRainbowWave);

  AddKind(templates, Block::SmallCandyRolling, [](Node& node) { BuildRollingCandy(node, "pieces/candy", 84, .4f); });
  AddKind(templates, Block::LargeCandyRolling,
          [](Node& node) { BuildRollingCandy(node, "pieces/candy_large", 3.2f * kCell, .8f); });
  AddKind(templates, Block::LargeCandyMake, BuildLargeCandyForming);
  AddKind(templates, Effect::CandyCrush, [](Node& node) { BuildCandyShatter(node, 2 * kCell); });
  AddKind(templates, Effect::LargeCandyCrush, [](Node& node) { BuildCandyShatter(node, 4.4f * kCell); });

  // A family is registered by its red member, and one builder serves all its colours through the
  // index it is given.
  AddFamily(templates, Effect::SmallCandyHVMixMakeRed,
            CandyJoining("pieces/hbomb", SmallCandyHVBombMixEffect::kJoinTime));
  AddFamily(templates, Effect::SmallCandyBombMixMakeRed,
            CandyJoining("pieces/bomb", SmallCandySimpleBombMixEffect::kJoinTime));
  AddFamily(templates, Effect::SmallCandyHVMixLineRed, BuildCandyAura);
  AddFamily(templates, Effect::SmallCandyBombMixLineRed, BuildCandyAura);
  AddFamily(templates, Effect::SmallCandyHVMixRemoveRed,
            [](Node& node, int id) { BuildCross(node, kPieceColors[id]); });
  AddFamily(templates, Effect::SmallCandyBombMixRemoveRed, [](Node& node, int id) {
    Shards(OverBoard(node, kOrder), {kPieceColors[id].base, kMint, kWhite}, {.count = 16, .reach = 210, .size = 30},
           "fx/star");
  });
}

}  // namespace plosk
