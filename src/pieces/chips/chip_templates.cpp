/*
 * Builds the template of each kind of piece: AddChipTemplates pairs a block kind with a builder,
 * which gives a node its picture and animator and then its chip component. BuildLook does the
 * shared part and returns the body, on which some builders lay badges, glints or a number. Clips
 * and chip code look nodes up by name, so names such as "Body", "Wrapper" and "Number" must stay
 * in step with them.
 */
#include "gameloop/game_main.hpp"
#include "pieces/chips/candy_chip.hpp"
#include "pieces/chips/goal_chips.hpp"
#include "pieces/chips/line_bomb.hpp"
#include "pieces/chips/rainbow_bomb.hpp"
#include "pieces/chips/simple_bomb.hpp"
#include "pieces/chips/simple_chip.hpp"
#include "pieces/effects/effect_kit.hpp"
#include "pieces/effects/piece_effects.hpp"
#include "pieces/template_lists.hpp"
#include "shell/layers.hpp"

namespace plosk {
namespace {

using Block = SpawnStringBlockType;

// The last keys sit at BounceTweenTime, which must therefore stay above .17 to keep the keys in
// order. The landing code refuses a new bounce for that same time, so one bounce is over before
// the next begins.
Clip Bounce() {
  constexpr float kEnd = GameMain::BounceTweenTime;
  return {.name = "Bounce",
          .length = kEnd,
          .tracks = {{"Body", Channel::ScaleX, {{0, .96f}, {.06f, 1.13f}, {.16f, .96f}, {kEnd, 1}}},
                     {"Body", Channel::ScaleY, {{0, 1.08f}, {.06f, .8f}, {.16f, 1.06f}, {kEnd, 1}}},
                     {"Body", Channel::Y, {{0, 0}, {.06f, -7}, {.17f, 4}, {kEnd, 0}}}}};
}

// Its half second equals kClickTime, during which the piece ignores further clicks.
Clip Jiggle() {
  return {.name = "Click",
          .length = .5f,
          .tracks = {{"Body", Channel::ScaleX, {{0, 1}, {.08f, 1.2f}, {.2f, .88f}, {.34f, 1.06f}, {.5f, 1}}},
                     {"Body", Channel::ScaleY, {{0, 1}, {.08f, .82f}, {.2f, 1.16f}, {.34f, .95f}, {.5f, 1}}}}};
}

// Swings one channel between two values for ever.
Clip Sway(std::string name, Channel channel, float from, float to, float seconds) {
  // The last key repeats the first, so the loop closes without a jump. A sway from 1 to 1.16 over
  // .5 seconds peaks at .25 and is back at 1 by the end.
  return {.name = std::move(name),
          .length = seconds,
          .loop = true,
          .tracks = {{"Body", channel, {{0, from}, {seconds / 2, to}, {seconds, from}}}}};
}

// Halo and idle are independent: a plain piece has neither, while the number chocolate sways
// without a halo.
struct ChipLook {
  std::string sprite;
  // Specials glow, and never keep quite still.
  std::optional<Color> halo;
  std::optional<Clip> idle;
};

// Returns the body, for further pictures to be laid over it.
Node& BuildLook(Node& node, const ChipLook& look) {
  // Pieces with a halo sort one step above the rest, so the glow lies over plain neighbours. The
  // clips move the body and leave the transform of the Pose node free for other motion.
  Node& pose = node.SetSorting({Layer::kChips, look.halo ? 1 : 0}).AddChild("Pose");
  if (look.halo) AddImage(pose, "fx/glow", {.name = "Halo", .size = Vec2(104), .color = *look.halo});
  Node& body = AddImage(pose, look.sprite, {.name = "Body", .size = Vec2(fx::kPictureSize)}).node;

  // These names must match the strings that the chip sets on its animator: the two triggers play a
  // clip once, while the hint sways for as long as its flag is up.
  Animator& animator = node.Add<Animator>();
  animator.AddTriggered("setBounce", Bounce()).AddTriggered("setClick", Jiggle());
  animator.AddFlagged("isHint", Sway("Hint", Channel::Scale, 1, 1.16f, .5f));
  if (look.idle) animator.AddDefault(*look.idle);
  return body;
}

// A child of the body, so it squashes and sways along with it.
void AddOverlay(Node& body, std::string_view sprite, std::string name) {
  AddImage(body, sprite, {.name = std::move(name), .size = Vec2(fx::kPictureSize)});
}

void AddGlints(Node& body, Vec2 at, Vec2 area, float rate) {
  AddParticles(body,
               {.sprite = "fx/spark",
                .colors = {kWhite, fx::kGold},
                .rate = rate,
                .loop = true,
                .area = area,
                .life = {.3f, .5f},
                .speed = {5, 35},
                .size = {10, 18},
                .endScale = .3f,
                .fadeIn = .2f},
               at);
}

// The id indexes kPieceColors unchecked, so it must be a valid colour.
void BuildPlain(Node& node, int id) {
  BuildLook(node, {kPieceColors[id].Sprite("pieces/chip")});
  node.Add<SimpleChip>(id);
}

void BuildPlusMove(Node& node, int id) {
  AddOverlay(BuildLook(node, {kPieceColors[id].Sprite("pieces/chip")}), "pieces/plus_move", "Badge");
  node.Add<SimpleChip>(id, true);
}

void BuildBomb(Node& node, int id) {
  const PieceColor& color = kPieceColors[id];
  Node& body =
      BuildLook(node, {color.Sprite("pieces/bomb"), color.light, Sway("Idle", Channel::Scale, .97f, 1.05f, 1)});
  AddGlints(body, {22, 22}, {4, 4}, 9);
  node.Add<SimpleBomb>(id);
}

// One builder serves both directions, chosen at compile time. The bomb rocks along the line it
// will clear, two units to each side: X for a row, Y for a column.
template <class Bomb>
void BuildLineBomb(Node& node, int id) {
  constexpr bool kHorizontal = std::same_as<Bomb, ColorHBomb>;
  const PieceColor& color = kPieceColors[id];
  BuildLook(node, {color.Sprite(kHorizontal ? "pieces/hbomb" : "pieces/vbomb"), color.light,
                   Sway("Idle", kHorizontal ? Channel::X : Channel::Y, -2, 2, .75f)});
  node.Add<Bomb>(id);
}

void BuildRainbow(Node& node) {
  AddGlints(BuildLook(node, {"pieces/rainbow", kWhite, Sway("Idle", Channel::Rotation, -14, 14, 3)}), {}, {54, 54}, 5);
  node.Add<RainbowBomb>();
}

void BuildCandy(Node& node) {
  BuildLook(node, {"pieces/candy", fx::kMint, Sway("Idle", Channel::Rotation, -22, 22, 1.8f)});
  node.Add<CandyChip>();
}

// Initialize later replaces both sprites to suit the colour and number, and finds these two
// children by name.
void BuildNumberChocolate(Node& node) {
  Node& body = BuildLook(node, {.idle = Sway("Idle", Channel::Rotation, -6, 6, 1.2f)});
  AddOverlay(body, "pieces/number_chocolate_blue", "Wrapper");
  AddImage(body, "pieces/number_1", {.name = "Number"});
  node.Add<NumberChocolateChip>();
}

}  // namespace

// A family is named by its red kind, and its builder also receives the colour id; a single kind's
// builder receives the node alone.
void AddChipTemplates(Templates& templates) {
  AddFamily(templates, Block::SimpleBlockRed, BuildPlain);
  AddFamily(templates, Block::PlusMoveChipRed, BuildPlusMove);
  AddFamily(templates, Block::BombRed, BuildBomb);
  AddFamily(templates, Block::HBombRed, BuildLineBomb<ColorHBomb>);
  AddFamily(templates, Block::VBombRed, BuildLineBomb<ColorVBomb>);
  AddKind(templates, Block::RainbowBomb, BuildRainbow);
  AddKind(templates, Block::SmallCandy, BuildCandy);
  AddKind(templates, Block::NumberChocolate, BuildNumberChocolate);
  AddKind(templates, Block::OreoCracker, [](Node& node) {
    BuildLook(node, {"pieces/cracker"});
    node.Add<OreoCracker>();
  });
  // The kinds after BringDownObjectHat, the sprites and BringDownSpriteType must share one order:
  // kind 1 takes the second sprite and becomes a Bag. The lambda copies kind, because the loop
  // variable is gone once the loop ends.
  for (int kind = 0; kind < std::ssize(fx::kBringDownSprites); ++kind) {
    AddKind(templates, KindAfter(Block::BringDownObjectHat, kind), [kind](Node& node) {
      BuildLook(node, {fx::kBringDownSprites[kind], fx::kGold, Sway("Idle", Channel::Rotation, -5, 5, 2)});
      node.Add<BringDownChip>(static_cast<BringDownChip::BringDownSpriteType>(kind));
    });
  }
}

}  // namespace plosk
