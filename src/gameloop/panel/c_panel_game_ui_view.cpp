/*
 * Builds the panel's advertisement button and skip prompt, and registers the templates of the
 * panel and its effects. The effects are keyed by the kind that SpawnStringEffect is asked for:
 * BuildThrow makes what flies, and BuildArrival the burst where something lands or is collected.
 * Both controls take their place from varPortrait's button row, which has to be built before them.
 */
#include "gameloop/panel/c_panel_game_ui.hpp"
#include "gameloop/panel/in_game_ui_orientation_portrait.hpp"
#include "pieces/effects/effect_kit.hpp"
#include "pieces/template_lists.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {
namespace {

using Effect = SpawnStringEffectType;

// A booster gets its throwing effect by having a row here. Bought moves are registered separately,
// since they carry a number as well.
constexpr std::pair<Effect, const char*> kThrownBoosters[] = {{Effect::SuccessBuyMagicHammer, "items/hammer"},
                                                              {Effect::SuccessBuyCandyPack, "items/candy_pack"},
                                                              {Effect::SuccessBuyBoosterHBomb, "items/hbomb"},
                                                              {Effect::SuccessBuyBoosterVBomb, "items/vbomb"}};

// Adds no text, so BuyEffect finds no label on a thrown booster and shows its count only on
// arrival.
void BuildThrow(Node& node, std::string_view sprite) {
  fx::Trail(fx::OverBoard(node, 9), {theme::kGold, kWhite}, 34);
  fx::Flare(node, {.sprite = "fx/rays",
                   .color = theme::kGold,
                   .life = 2,
                   .from = Vec2(280),
                   .to = Vec2(240),
                   .turn = 120,
                   .fadeOut = .2f});
  AddImage(node, sprite, {.size = {124, 124}});
}

// Everything scales with the reach: 110 gives the ring 220 and sparks of 38.5, while 56 gives 112
// and 19.6.
void BuildArrival(Node& node, float reach) {
  fx::Ring(fx::OverBoard(node, 9), theme::kGold, reach * 2);
  fx::Sparks(node, {theme::kGold, kWhite}, {.count = 10, .reach = reach, .size = reach * .35f});
}

}  // namespace

void CPanelGameUI::BuildAdBoosterButton() {
  // At -270 it mirrors the gear, which sits at 270 in the same row.
  Node& button = *(ObjButtonAdBooster = AddImage(*varPortrait.buttonRow, "ui/button_blue",
                                                 {.name = "AdBooster", .at = {-270, 2}, .size = {66, 70}})
                                            .node);
  button.Add<Button>().OnClick(*this, &CPanelGameUI::OnPressAdBooster);
  AddImage(button, "ui/circle", {.at = {0, 3}, .size = {52, 52}, .color = theme::kCream});
  // SetActiveButtonAdBooster picks the sprite whenever it makes the offer.
  ImageAdBoosterIcon = AddImage(button, "", {.at = {0, 4}, .size = {52, 52}});
  theme::Pulse(ImageAdBoosterIcon->node, .1f);
  Node& tag = AddImage(button, "ui/button_green", {.at = {0, -34}, .size = {46, 32}}).node;
  AddImage(tag, "ui/icon_video", {.at = {0, 1}, .size = {26, 26}});
}

void CPanelGameUI::BuildSkipPrompt() {
  // The button covers everything, so a tap anywhere skips. It starts inactive, or it would lie
  // over the game during play.
  Node& skip = *(ObjTouchToSkipEndBonusTime = node.AddChild("Skip").SetSize(theme::kEverywhere).SetActive(false));
  skip.Add<Button>().OnClick(*this, &CPanelGameUI::OnPressTouchToSkipGameEndBonus).reacts = false;
  // The plate takes the row's position once, when it is built, and does not follow it afterwards.
  Node& plate =
      AddImage(skip, "ui/round",
               {.at = varPortrait.buttonRow->Position(), .size = {420, 64}, .color = theme::kNight.WithAlpha(.6f)})
          .node;
  theme::Label(plate, {.key = "GAME_TAP_TO_SKIP", .box = {380, 50}, .look = theme::Plain(32, kWhite)});
  theme::Pulse(plate);
}

void AddPanelTemplates(Templates& templates) {
  templates.Add("GamePanel", [](Node& panel) { panel.Stretch().Add<CPanelGameUI>(); });
  // The sprite's pointer is captured by value, because the template is built long after this loop
  // has ended.
  for (const auto& [kind, sprite] : kThrownBoosters)
    AddKind(templates, kind, [sprite](Node& node) { BuildThrow(node, sprite); });
  AddKind(templates, Effect::SuccessBuyMove, [](Node& node) {
    BuildThrow(node, "ui/button_blue");
    // BuyEffect finds this label and writes the number into it, "+5" for five moves.
    theme::Label(node, {.at = {0, 4}, .box = {104, 80}, .look = theme::Outlined(60, Color::Rgb(0x0b559e))});
  });
  AddKind(templates, Effect::BringDownUIEffectDecrease, [](Node& node) { BuildArrival(node, 56); });
  AddKind(templates, Effect::UIEffectAddMove, [](Node& node) { BuildArrival(node, 110); });
  AddKind(templates, Effect::TextEffectAddStuffs, [](Node& node) {
    // ShowArrival looks for this text among the node's children and sets it, so the template has
    // to contain one.
    theme::Label(fx::OverBoard(node, 10), {.at = {56, -10}, .look = theme::Outlined(52, theme::kLeaf)});
  });
}

}  // namespace plosk
