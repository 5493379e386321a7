/*
 * Builds the card shown before a level and wires it to its PopupGameStart component.
 * BuildGameStartView makes the component first and the card second, because the two helpers hang
 * their nodes on the card and write references and tween entries back into the popup.
 */
#include "pieces/boosters/pre_booster.hpp"
#include "playerdata/player_data_manager.hpp"
#include "screens/level_popups/popup_game_start.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {
namespace {

void BuildClams(PopupGameStart& popup, Node& card) {
  Node& stage = card.AddChild("Clam", {0, 152});
  // First among the card's children, so that the rays and the clam come before the title and the
  // rest in sibling order.
  stage.SetSiblingIndex(0);
  theme::Rays(stage, {0, 0}, 270);
  popup.ObjClamClosed = AddImage(stage, "lobby/clam_closed", {.name = "ClamClosed"}).node;
  popup.ObjClamClosed->SetRotation(-4).RotateTo(4, 1.1f).Ease(Ease::InOutSine).Loops(kForever, LoopType::Yoyo);
  // Both clams share one place, so the open one starts hidden and only one shows until the popup
  // chooses.
  popup.ObjClamOpened = AddImage(stage, "lobby/clam_open", {.name = "ClamOpened"}).node.SetActive(false);
  theme::Pulse(*popup.ObjClamOpened);
  theme::Twinkles(*popup.ObjClamOpened, {0, 0}, {150, 110});
  popup.DefaultTweeningButtons.emplace_back(stage);
}

void BuildPreBoosters(PopupGameStart& popup, Node& card) {
  Node& well = theme::Well(card, {0, -46}, {456, 200});
  theme::Label(well, {.key = "START_BOOSTERS", .at = {0, 68}, .box = {410, 42}, .look = theme::Plain(28)});
  // Three types stand at x = -144, 0 and 144. A fourth would be centred at 288, beyond the well's
  // half width of 228.
  for (float x = -144; const BoosterType type : PlayerDataManager::enablePreBoosterIndexes) {
    Node& button = well.AddChild("PreBooster", {x, -18}).SetScale(1.15f);
    button.Add<PreBooster>(type);
    popup.ListTweenObjects.emplace_back(button);
    x += 144;
  }
}

}  // namespace

void BuildGameStartView(Node& root) {
  auto& popup = root.Add<PopupGameStart>();
  Node& card = *(popup.rectViewMain = theme::Card(popup, {.titleText = "Level", .size = {540, 600}}));
  popup.TextLevel = card.Find("Title")->Get<Text>();
  BuildClams(popup, card);
  BuildPreBoosters(popup, card);
  auto& play = theme::Button(card, {.name = "OK", .label = "START_PLAY", .at = {0, -214}, .size = {320, 100}});
  popup.tweeningObjects.push_back(
      {.obj = play.OnClick(popup, &PopupGameStart::OnEventButtonGamePlay).node, .delay = .1f});
}

}  // namespace plosk
