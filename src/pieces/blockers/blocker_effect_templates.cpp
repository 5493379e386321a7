/*
 * Registers the effects of blockers as named templates, each with a builder that fills a node when
 * the effect is made. A few functions return builders for the recurring looks, such as crumbs,
 * splashes and flying prizes, and differ only by the colours and sprites they are given.
 * AddBlockerEffectTemplates is the way in: it adds the hits and the ribbon's effects through their
 * own functions and then the rest itself. Names come either from plain strings or from the two
 * enums of spawn strings.
 */
#include "board/board_manager.hpp"
#include "board/spawn_strings.hpp"
#include "engine/clips/animator.hpp"
#include "pieces/blockers/blocker_clips.hpp"
#include "pieces/blockers/blocker_templates.hpp"
#include "pieces/blockers/layer_blockers.hpp"
#include "pieces/effects/effect_kit.hpp"
#include "pieces/piece_colors.hpp"

namespace plosk {
namespace {

using Effect = SpawnStringEffectType;
using Playing = SpawnStringGamePlayingType;
using Colors = std::vector<Color>;

constexpr Color kChocolate = Color::Rgb(0x7a4424), kMilkChocolate = Color::Rgb(0xb87843), kWafer = Color::Rgb(0xf2c06a);
constexpr Color kSlime = Color::Rgb(0x9be32a), kMagic = Color::Rgb(0xe58cff), kWool = Color::Rgb(0xff7fa8);
constexpr Color kGold = Color::Rgb(0xffe27a);
constexpr Color kSatin = Color::Rgb(0x2fc2c4), kSatinLight = Color::Rgb(0x9ff3ea);

// The builder runs later than this call, so it captures its colours and sprite by value. The last
// colour also tints the puffs, which is why the list must not be empty.
Builder Crumble(Colors colors, std::string sprite = "fx/shard") {
  return [=](Node& node) {
    fx::Puffs(fx::OverBoard(node), {colors.back().WithAlpha(.7f)}, {.count = 5, .reach = 38, .size = 36});
    fx::Shards(node, colors, {.count = 11, .reach = 80, .size = 21}, sprite);
  };
}

// The blot grows from 40 to 104 in the base colour, while the dots thrown out of it mix both.
Builder Splash(Color light, Color base) {
  return [=](Node& node) {
    fx::Flare(fx::OverBoard(node), {.sprite = "fx/splat", .color = base, .from = Vec2(40), .to = Vec2(104)});
    fx::Shards(node, {light, base}, {.count = 10, .reach = 75, .size = 17}, "fx/dot");
  };
}

Builder Glitter(Color color) {
  return [=](Node& node) {
    fx::Flash(fx::OverBoard(node, 5), color, 150);
    fx::Ring(node, color, 130);
    fx::Sparks(node, {color, kWhite}, {.count = 10, .reach = 70, .size = 26});
  };
}

// For things in flight: the sprite stands still within its node and leaves a trail as whoever
// spawned it moves the node.
Builder Drop(std::string sprite, Color trail) {
  return [=](Node& node) {
    fx::Trail(fx::OverBoard(node, 5), {trail}, 16);
    AddImage(node, sprite);
  };
}

// Something won, which swells up where it was found and then is flown to the panel.
Builder Prize(std::string sprite) {
  return [=](Node& node) {
    fx::Rays(fx::OverBoard(node, 10), kGold, 150);
    fx::Trail(node, {kGold, kWhite});
    AddImage(node, sprite, {.name = "Body"});
    // Swells to one and a half times its size by .3 and shrinks to 1.15 by the end. As the clip
    // holds, it keeps that size while it is flown away.
    const Track swell{"Body", Channel::Scale, {{0, 1}, {.3f, 1.5f, Ease::OutBack}, {1, 1.15f}}};
    const Track sway{"Body", Channel::Rotation, {{0, 0}, {.2f, 12}, {.45f, -12}, {.7f, 0}}};
    node.Add<Animator>().AddDefault({.name = "Found", .length = 1, .hold = true, .tracks = {swell, sway}});
  };
}

Builder Flyer(std::string pictures) {
  return [=](Node& node) {
    // The image has to be called \"Body\", since that is the child the flapping clip drives. It
    // starts on the clip's first page.
    AddImage(fx::OverBoard(node, 10), pictures + "_fly_up", {.name = "Body"});
    node.Add<Animator>().AddDefault(blocker_clips::CrowFlap(pictures));
  };
}

// Turned so that the candy comes in from its top.
void BuildPocketGulp(Node& node) {
  // The candy starts 24 off the centre and travels -24, so it ends at the centre, having made one
  // full turn and shrunk from 68 to 10.
  fx::Flare(fx::OverBoard(node), {.sprite = "pieces/candy",
                                  .from = Vec2(68),
                                  .to = Vec2(10),
                                  .ease = Ease::InQuad,
                                  .at = {0, 24},
                                  .travel = {0, -24},
                                  .turn = 360,
                                  .fadeOut = .1f});
  fx::Ring(node, kGold, 120, .25f);
}

// The ribbon as it is taken off the board: a roll that turns as it is drawn along, and the scraps it leaves.
void AddRibbonEffects(Templates& templates) {
  const auto effect = [&](Effect kind, Builder builder) {
    templates.Add(SpawnStringEffect::Get(kind), std::move(builder));
  };
  // In the order of the knot's kinds, starting from RemoveKnotHP1.
  const Color knots[] = {Color::Rgb(0xff7fb0), Color::Rgb(0xffc53d), Color::Rgb(0x4a62d8)};
  for (int level = 0; level < 3; ++level) {
    effect(KindAfter(Effect::RemoveKnotHP1, level), Crumble({knots[level], kWhite}, "fx/confetti"));
  }
  // The knot is gone, and the ribbon gathers itself before it unrolls.
  effect(Effect::RemoveRibbonStart, [](Node& node) {
    fx::Flash(fx::OverBoard(node, 5), kSatinLight, 150, 0, .5f);
    fx::Gather(node, {kSatinLight, kWhite}, .9f, {.count = 24, .reach = 80, .size = 20});
    fx::Flash(node, kWhite, 120, .85f, .35f);
    fx::Ring(node, kSatin, 150, .9f);
  });
  const int scraps[] = {4, 6, 6, 5};
  for (int shape = 0; shape < 4; ++shape) {
    // One count for each of the four ribbon shapes, in the order of their kinds. It is copied into
    // the builder, which outlives the loop and its variables.
    effect(KindAfter(Effect::RemoveRibbonHV, shape), [count = scraps[shape]](Node& node) {
      fx::Shards(fx::OverBoard(node), {kSatin, kSatinLight}, {.count = count, .reach = 40, .size = 16}, "fx/confetti");
    });
  }
  effect(Effect::RemoveRibbonRolling, [](Node& node) {
    fx::Trail(fx::OverBoard(node, 10), {kSatinLight, kWhite}, 14);
    AddImage(node, "blockers/ribbon_roll", {.name = "Body"});
    // A full turn ends where it began, so the looping roll shows no seam.
    const Track roll{"Body", Channel::Rotation, {{0, 0}, {.3f, -360}}};
    node.Add<Animator>().AddDefault({.name = "Roll", .length = .3f, .loop = true, .tracks = {roll}});
  });
  effect(Effect::RemoveRibbonRollingEnd, [](Node& node) {
    fx::Puffs(fx::OverBoard(node), {kSatinLight.WithAlpha(.8f)}, {.count = 4, .reach = 30, .size = 26});
  });
}

void AddHits(Templates& templates) {
  // These names are plain strings, so whoever spawns the effect must use exactly the same
  // spelling.
  templates.Add("BlockCrush", Crumble({kChocolate, kMilkChocolate, kWafer}));
  // The crumbs of the crunchy block are those of the coat that it loses.
  templates.Add(Crunky::CrushEffectOf(1), Crumble({kWafer, Color::Rgb(0xd18a36)}));
  templates.Add(Crunky::CrushEffectOf(2), Crumble({kChocolate, kMilkChocolate}));
  templates.Add(Crunky::CrushEffectOf(3), Crumble({Color::Rgb(0xff8cbc), Color::Rgb(0xe23a85), Color::Rgb(0xffd21f)}));
  templates.Add("ChocolateJailCrush", Crumble({kChocolate, kMilkChocolate}));
  templates.Add("DigCrush", Crumble({Color::Rgb(0xa8552e), Color::Rgb(0xa9a9c4), Color::Rgb(0xecc07c)}));
  templates.Add("FoilCrush", Crumble({Color::Rgb(0xb9bce0), kWhite}));
  templates.Add("ClothButtonCrush", Crumble({kWool, Color::Rgb(0x7fdcc8), kWhite}, "fx/confetti"));
  templates.Add("MilkSplash", Splash(Color::Rgb(0xdff1ff), kWhite));
  templates.Add("GreenSlimePop", Splash(Color::Rgb(0xd8ff8a), kSlime));
  for (int id = 0; id < kPieceColorCount; ++id) {
    // The name comes from the chip types and the colours from the piece palette, both by the same
    // id, so the two tables must list the colours in the same order.
    templates.Add(fmt::format("Splash{}", BoardManager::chipTypesSimple[id]),
                  Splash(kPieceColors[id].light, kPieceColors[id].base));
  }
}

}  // namespace

void AddBlockerEffectTemplates(Templates& templates) {
  const auto effect = [&](Effect kind, Builder builder) {
    templates.Add(SpawnStringEffect::Get(kind), std::move(builder));
  };
  // Two helpers, because the effects are named by two separate enums, each with its own lookup.
  const auto playing = [&](Playing kind, Builder builder) {
    templates.Add(SpawnStringGamePlaying::Get(kind), std::move(builder));
  };
  AddHits(templates);
  AddRibbonEffects(templates);

  playing(Playing::CrowBeAttacked, Crumble({Color::Rgb(0x4a4f70), Color::Rgb(0x9aa0c4)}, "blockers/feather"));
  playing(Playing::MagicalCrowBeAttacked, Crumble({kMagic, kWhite}, "blockers/feather"));
  // The stem alone is passed; Flyer and its clip append the wing poses, as in
  // \"blockers/crow_fly_up\".
  playing(Playing::CrowRemove, Flyer("blockers/crow"));
  playing(Playing::MagicalCrowRemove, Flyer("blockers/magical_crow"));
  playing(Playing::MagicalCrowAttackedBlock, Glitter(kMagic));

  effect(Effect::GreenSlimeParentBreed, Drop("blockers/slime_drop", kSlime));
  effect(Effect::ThrowingChocolateDrop, Drop("blockers/chocolate_drop", kMilkChocolate));
  effect(Effect::ChocolateJailMake, Splash(kMilkChocolate, kChocolate));
  for (int id = 0; id < kPieceColorCount; ++id) {
    const PieceColor& color = kPieceColors[id];
    // The drop and its splash are counted on from their red kinds by the colour's id, so both runs
    // of the enum have to follow the order of kPieceColors.
    effect(KindAfter(Effect::JamShootRed, id), Drop(color.Sprite("blockers/jam_drop"), color.light));
    effect(KindAfter(Effect::JamSpreadRed, id), Splash(color.light, color.base));
  }
  // Written out rather than made with Crumble, as it is lighter: 5 scraps in place of 11, and no
  // puffs.
  effect(Effect::RemoveYarn, [](Node& node) {
    fx::Shards(fx::OverBoard(node), {kWool, kWhite}, {.count = 5, .reach = 45}, "fx/confetti");
  });

  effect(Effect::PocketGoalInTop, BuildPocketGulp);
  effect(Effect::PocketCollectFinish, Glitter(kGold));
  // The prizes below share one movement and differ only in their picture.
  playing(Playing::PocketCollect, Prize("pieces/candy"));
  effect(Effect::RescueFriendCrush, Splash(Color::Rgb(0xdff1ff), kWhite));
  effect(Effect::RescueFriendCollect, Prize("blockers/friend_happy"));
  playing(Playing::EffectDiggingCollect, Prize("blockers/buried_candy"));
  playing(Playing::EffectDiggingCollectTreasureG1, Prize("blockers/buried_gold"));
  playing(Playing::EffectDiggingCollectTreasureG2, Prize("blockers/buried_silver"));
  playing(Playing::EffectDiggingCollectTreasureG3, Prize("blockers/buried_bronze"));
}

}  // namespace plosk
