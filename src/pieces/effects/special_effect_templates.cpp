/*
 * Holds the builders for how single pieces are made, used and destroyed, and registers them as
 * templates. A builder runs on a node and adds parts whose delays are fixed there and then, so the
 * parts of one effect keep time only through shared constants. Colour families go through
 * AddFamily, which calls the builder with ids 0 to 5; that is why the builders index kPieceColors
 * without a check. Making and LineBlast return such builders with their settings captured.
 */
#include "pieces/chips/line_bomb.hpp"
#include "pieces/effects/lightning.hpp"
#include "pieces/effects/piece_effects.hpp"
#include "pieces/effects/score_effect.hpp"
#include "pieces/template_lists.hpp"
#include "shell/layers.hpp"

// How single pieces are made and how they go.
namespace plosk {
namespace {

using namespace fx;
using Block = SpawnStringBlockType;
using Effect = SpawnStringEffectType;

void BuildPop(Node& node, int id) {
  // The chip shrinks first, and the white flash, ring and debris set off together while it is
  // still closing.
  constexpr float kBurstAt = .07f;
  const PieceColor& color = kPieceColors[id];
  OverBoard(node);
  Flare(node, {.sprite = color.Sprite("pieces/chip"),
               .life = .17f,
               .from = Vec2(80),
               .to = Vec2(10),
               .ease = Ease::InBack,
               .fadeOut = .1f});
  Flash(node, color.base, 170, .03f, .34f);
  Flash(node, kWhite, 100, kBurstAt, .16f);
  Ring(node, color.light, 100, kBurstAt, .3f);
  Shards(node, {color.base, color.base, color.light}, {.count = 9, .reach = 90, .size = 30, .delay = kBurstAt});
  Sparks(node, {kWhite}, {.count = 3, .reach = 52, .size = 34, .delay = kBurstAt});
}

// Light rushes in with the matched pieces, and the special springs out of it. The picture ends at the piece's own
// size, so that the piece can take over unnoticed.
void BuildMaking(Node& node, std::string sprite, Color light, std::vector<Color> sparks, float seconds, float turn) {
  // The moment the gathered light turns into the outburst: the ring and the sparks start here,
  // while the rays and the picture start at half of it to overlap the gathering.
  constexpr float kBornAt = .12f;
  OverBoard(node, 1);
  Gather(node, sparks, kBornAt, {.count = 80, .reach = 90, .size = 50});
  // The delay is taken off the life, so that rays and ring both end at `seconds`. For .5 the rays
  // run from .06 for .44 and the ring from .12 for .38.
  Rays(node, light, 190, kBornAt / 2, seconds - kBornAt / 2);
  Flash(node, kWhite, 170, 0, seconds * .8f);
  Ring(node, light, 150, kBornAt, seconds - kBornAt);
  // It starts turned back by `turn` and then turns by `turn`, so it ends upright whatever the
  // value: with -720 it goes from 720 to 0. With no fade-out it stays in full view to its end,
  // kBornAt / 2 after the light.
  Flare(node, {.sprite = std::move(sprite),
               .delay = kBornAt / 2,
               .life = seconds,
               .from = Vec2(kPictureSize * 1.9f),
               .to = Vec2(kPictureSize),
               .ease = Ease::OutBack,
               .rotation = -turn,
               .turn = turn,
               .turnEase = Ease::OutQuart,
               .fadeIn = .15f,
               .fadeOut = 0});
  // The last use of `sparks`, so it may be moved from; Gather above still needed the list.
  Sparks(node, std::move(sparks), {.count = 8, .reach = 70, .size = 24, .delay = kBornAt});
}

// The closure keeps the bare `family` pointer and not a copy of the text, so pass a string literal
// or something else that outlives the templates. The same holds for LineBlast.
auto Making(const char* family, float seconds) {
  return [=](Node& node, int id) {
    const PieceColor& color = kPieceColors[id];
    BuildMaking(node, color.Sprite(family), color.light, {color.light, kWhite}, seconds, 0);
  };
}

auto LineBlast(const char* family, float angle) {
  return [=](Node& node, int id) {
    // The same sum by which Sweep finds its launch, so the wind-up ends, and the flash, ring and
    // sparks start, just as the rockets leave. Change the times in LineBomb and all of them move
    // together.
    constexpr float kLaunch = LineBomb::kWindUpTime - LineBomb::kStepTime;
    const PieceColor& color = kPieceColors[id];
    WindUp(OverBoard(node, 2), color.Sprite(family), kLaunch, 96);
    Sweep(node, color, {.angle = angle, .firstHit = LineBomb::kWindUpTime, .stepTime = LineBomb::kStepTime});
    Flash(node, kWhite, 220, kLaunch);
    Ring(node, color.light, 170, kLaunch);
    Sparks(node, {kWhite, color.light}, {.count = 10, .reach = 90, .size = 28, .delay = kLaunch});
  };
}

void BuildBombBlast(Node& node, int id) {
  // 4.6 cells of 68 make a blast 312.8 wide.
  Explosion(OverBoard(node, 2), kPieceColors[id], 4.6f * kCell);
  Flare(node, {.sprite = kPieceColors[id].Sprite("pieces/bomb"), .life = .14f, .from = Vec2(80), .to = Vec2(150)});
}

// All that moves here loops and the gloss stands still, so nothing in it marks an end: the effect
// lasts as long as its node is kept.
void BuildRainbowAtWork(Node& node) {
  Spinner(OverBoard(node, 3), "fx/rays", 230, 3, kGold);
  Flare(node, {.sprite = "fx/ring", .life = .4f, .loop = true, .from = Vec2(70), .to = Vec2(180)});
  Spinner(node, "fx/glow", 190, 1);
  Spinner(node, "pieces/rainbow_swirl", 124, .45f);
  AddImage(node, "pieces/candy_gloss", {.size = Vec2(124)});
  AddParticles(node, {.sprite = "fx/star",
                      .colors = RainbowColors(),
                      .rate = 28,
                      .loop = true,
                      .radius = 40,
                      .life = {.35f, .6f},
                      .speed = {70, 150},
                      .size = {14, 24},
                      .endScale = .3f,
                      .spin = {-300, 300}});
}

void BuildRainbowSpent(Node& node) {
  Flash(OverBoard(node, 3), kWhite, 260);
  Ring(node, kWhite, 240);
  Shards(node, RainbowColors(), {.count = 18, .reach = 150, .size = 28}, "fx/star");
}

// The thrower tints the halo in the colour of its target.
void BuildComet(Node& node) {
  Node& halo = OverBoard(node, 2).AddChild("Halo");
  Trail(halo, {kWhite}, 34);
  Spinner(halo, "fx/glow", 130, 1);
  Spinner(halo, "fx/star", 64, .6f);
  // The core is a sibling of the halo and not its child, so a tint put on the halo leaves it
  // alone.
  Spinner(node.AddChild("Core"), "fx/star", 40, .6f);
}

void BuildChameleonChange(Node& node) {
  // The gathering is timed to this moment, and the flash and sparks start at it. The swirl runs
  // from .25 to .85, so the flash falls in the midst of its turn and covers the change.
  constexpr float kChangeAt = .52f;
  Gather(OverBoard(node), RainbowColors(), kChangeAt, {.count = 36, .reach = 62, .size = 36});
  Flare(node, {.sprite = "pieces/rainbow_swirl",
               .delay = .25f,
               .life = .6f,
               .from = Vec2(20),
               .to = Vec2(84),
               .turn = -540,
               .fadeIn = .3f,
               .fadeOut = .35f});
  Flash(node, kWhite, 130, kChangeAt);
  Sparks(node, RainbowColors(), {.count = 8, .reach = 55, .size = 22, .delay = kChangeAt});
}

}  // namespace

void AddSpecialEffectTemplates(Templates& templates) {
  AddFamily(templates, Effect::SimpleChipCrushRed, BuildPop);
  AddFamily(templates, Effect::BombCrushRed, BuildBombBlast);
  // The angle is in degrees from the x axis: 0 sends the rockets along a row, 90 along a column.
  AddFamily(templates, Effect::HBombCrushRed, LineBlast("pieces/hbomb", 0));
  AddFamily(templates, Effect::VBombCrushRed, LineBlast("pieces/vbomb", 90));
  AddKind(templates, Block::RainbowBombUse, BuildRainbowAtWork);
  AddKind(templates, Effect::RainbowIdleAnimation, BuildRainbowSpent);
  AddKind(templates, Effect::RainbowThrow, BuildComet);

  AddFamily(templates, Block::BombMakeRed, Making("pieces/bomb", .5f));
  AddFamily(templates, Block::HBombMakeRed, Making("pieces/hbomb", .45f));
  AddFamily(templates, Block::VBombMakeRed, Making("pieces/vbomb", .45f));
  // Two full turns, against one for the candy below; the pieces from Making come in without
  // turning.
  AddKind(templates, Block::RainbowBombMake,
          [](Node& node) { BuildMaking(node, "pieces/rainbow", kGold, RainbowColors(), .7f, -720); });
  AddKind(templates, Block::SmallCandyMake,
          [](Node& node) { BuildMaking(node, "pieces/candy", kMint, {kMint, kWhite}, .58f, -360); });

  AddKind(templates, Effect::ChameleonChipIdle,
          [](Node& node) { node.SetSize(Vec2(kPictureSize)).Add<Image>("pieces/chameleon"); });
  AddKind(templates, Effect::ChameleonChipAction, BuildChameleonChange);
  AddKind(templates, Effect::ScoreEffect, [](Node& node) { node.SetSorting({Layer::kCallouts}).Add<ScoreEffect>(); });
  // Registered under a plain name, as it belongs to neither of the kinds that AddKind takes.
  templates.Add("Lightning", [](Node& node) { OverBoard(node, 2).Add<Lightning>(); });
}

}  // namespace plosk
