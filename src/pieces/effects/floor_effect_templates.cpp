#include "pieces/effects/piece_effects.hpp"
#include "pieces/template_lists.hpp"

// Jelly and milk spreading over a cell. Each stays until the cell's own layer has been switched on.
namespace plosk {
namespace {

using namespace fx;
using Effect = SpawnStringEffectType;

void BuildJellySpreading(Node& node) {
  AddImage(node, "board/jelly", {.name = "Jelly"});
  node.Add<Animator>().AddDefault({.name = "Spread",
                                   .length = .7f,
                                   .tracks = {{"Jelly", Channel::ScaleX, {{0, .1f}, {.6f, 1, Ease::OutElastic}}},
                                              {"Jelly", Channel::ScaleY, {{0, .1f}, {.7f, 1, Ease::OutElastic}}}}});
  Shards(OverBoard(node.AddChild("Splash")), {kPink, Color::Rgb(0xffb3df)}, {.count = 6, .size = 14}, "fx/drop");
}

// The milk comes in from that side of the effect.
Builder MilkInflow(const char* sprite, Vec2 from) {
  return [=](Node& node) {
    Flare(node, {.sprite = sprite,
                 .life = .26f,
                 .from = kCell * (1.f - glm::abs(from)),
                 .to = Vec2(kCell),
                 .ease = Ease::Linear,
                 .at = from * (kCell / 2),
                 .travel = -from * (kCell / 2),
                 .fadeOut = 0});
    Shards(OverBoard(node.AddChild("Splash")), {kWhite}, {.count = 4, .reach = 40, .size = 12, .delay = .1f},
           "fx/drop");
  };
}

}  // namespace

void AddFloorEffectTemplates(Templates& templates) {
  AddKind(templates, Effect::JellyLayerMake, BuildJellySpreading);
  AddKind(templates, Effect::FillingSweetMilk, MilkInflow("board/milk_flow", {0, -1}));
  AddKind(templates, Effect::FillingSweetMilkDiagonal, MilkInflow("board/milk_flow_diagonal", {1, -1}));
}

}  // namespace plosk
