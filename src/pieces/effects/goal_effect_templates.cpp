#include "pieces/effects/piece_effects.hpp"
#include "pieces/template_lists.hpp"

// What flies to the goal panel, and the pieces' way out of the board.
namespace plosk {
namespace {

using namespace fx;
using Effect = SpawnStringEffectType;

// Small and alight, so that one waiting its turn is not taken for a piece on the board.
void BuildToken(Node& node, std::string_view sprite, std::vector<Color> trail) {
  Trail(OverBoard(node, 8), std::move(trail));
  Spinner(node, "fx/glow", 96, 1);
  AddImage(node, sprite, {.name = "Body", .size = Vec2(44)});
  node.Add<Animator>().AddDefault({.name = "Lift",
                                   .length = .7f,
                                   .tracks = {{"Body", Channel::Scale, {{0, 1}, {.15f, .85f}, {.7f, 1.15f}}},
                                              {"Body", Channel::Rotation, {{0, 0}, {.2f, 18}, {.7f, 0}}}}});
}

// A made special of any shape sends a star of its colour.
void BuildStarToken(Node& node, int id) {
  const PieceColor& color = kPieceColors[id];
  Trail(OverBoard(node, 8), {color.light, kWhite}, 30);
  Spinner(node, "fx/glow", 130, 1, color.light);
  Spinner(node, "fx/star", 62, .7f, color.base);
  Spinner(node, "fx/star", 36, .7f);
}

// It dips into the exit and springs out again, ready to fly.
void BuildSwallow(Node& node, std::string_view sprite) {
  AddImage(OverBoard(node, 8), sprite, {.name = "Body", .size = Vec2(70)});
  node.Add<Animator>().AddDefault(
      {.name = "Swallow",
       .length = .6f,
       .tracks = {{"Body", Channel::Y, {{0, 0}, {.2f, -26}, {.42f, 16}, {.6f, 0}}},
                  {"Body", Channel::Scale, {{0, 1}, {.2f, .55f}, {.42f, 1.45f, Ease::OutBack}, {.6f, 1.2f}}}}});
}

void BuildExitLight(Node& node) {
  Rays(OverBoard(node, 7), kGold, 240, 0, .5f);
  Ring(node, kGold, 160, .18f, .32f);
  Flash(node, kWhite, 170, .18f);
}

// A gift placed on a piece: a shaft of light comes down on it.
void BuildGiftLight(Node& node) {
  Flare(OverBoard(node), {.sprite = "fx/beam",
                          .color = kGold,
                          .blend = Blend::Add,
                          .life = .7f,
                          .from = {1400, 120},
                          .to = {1400, 10},
                          .ease = Ease::InQuad,
                          .at = {0, 700},
                          .rotation = 90});
  Rays(node, kGold, 260, 0, 1.2f);
  Ring(node, kWhite, 220);
  Ring(node, kGold, 170, .25f, .5f);
  Shards(node, {kGold, kWhite}, {.count = 12, .reach = 130, .size = 26}, "fx/star");
}

}  // namespace

void AddGoalEffectTemplates(Templates& templates) {
  AddFamily(templates, Effect::CandyCollectTailBlockRed, [](Node& node, int id) {
    BuildToken(node, kPieceColors[id].Sprite("pieces/chip"), {kPieceColors[id].light, kWhite});
  });
  AddFamily(templates, Effect::CandyCollectTailRed, BuildStarToken);
  AddKind(templates, Effect::CollectMakeCandyBlock,
          [](Node& node) { BuildToken(node, "pieces/candy", {kMint, kWhite}); });
  AddKind(templates, Effect::CollectMakeRainbowBlock,
          [](Node& node) { BuildToken(node, "pieces/rainbow", RainbowColors()); });

  for (int kind = 0; kind < std::ssize(kBringDownSprites); ++kind) {
    AddKind(templates, KindAfter(Effect::BringDownEffectSwallowHat, kind),
            [kind](Node& node) { BuildSwallow(node, kBringDownSprites[kind]); });
  }
  AddKind(templates, Effect::BringDownEffectLight, BuildExitLight);
  AddKind(templates, Effect::BringDownEffectTrail, [](Node& node) { Trail(node, {kGold, kWhite}, 32); });
  templates.Add("Eff_DB_booster", BuildGiftLight);
}

}  // namespace plosk
