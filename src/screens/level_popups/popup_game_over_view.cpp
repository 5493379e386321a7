/*
 * Builds the card shown when the moves run out and the cells that tell what is left to do.
 * BuildGameOverView runs first and leaves the goal box empty and both offers in place. When the
 * popup starts, PopupGameOver::ShowGoals fills the box through AddGoalCell, or through
 * AddScoreCell if no goal was added, and the ad offer may be taken away.
 */
#include "gameloop/panel/in_game_ui_collect_block.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "screens/level_popups/popup_game_over.hpp"
#include "shell/theme/theme.hpp"
#include "shell/util/utils.hpp"

namespace plosk {
namespace {

// A button, with what it gives shining above it.
Button& BuildOffer(Node& offer, std::string_view prize, theme::ButtonOptions button) {
  theme::Rays(offer, {0, -38}, 170);
  theme::Pulse(AddImage(offer, prize, {.at = {0, -38}, .size = {104, 104}}).node);
  // Place and size are set here for both offers, so values a caller puts in these two fields are
  // overwritten.
  button.at = {0, -148};
  button.size = {244, 92};
  return theme::Button(offer, button);
}

}  // namespace

// ShowGoals passes remaining as 0 or more. For a road it is only 1 or 0, not yet connected or
// connected, so its cell is narrower and its icon centred, with no space for a count.
void PopupGameOver::AddGoalCell(const ShownGoal& goal, int remaining) {
  const bool isRoad = goal.kind == CollectBlockType::TumbleValeConnect;
  Node& cell = TargetList->AddChild(std::string(NameOf(goal.kind))).SetSize({isRoad ? 80 : 108, 120});
  AddImage(cell, goal.icon, {.at = {0, isRoad ? 0 : 20}, .size = {84, 84}});
  // A finished goal shows its tick alone: "0 /40" beside it would read as nothing collected.
  if (remaining == 0) AddCheckMark(cell, {30, 0}, 38);
  if (isRoad || remaining == 0) return;
  // Shows what is left, not what is collected: with 12 of 40 still to go it reads "12 /40", the 12
  // in red.
  theme::Label(cell, {.text = fmt::format("<color=#ff0000ff>{} </color>/{}", remaining, goal.count),
                      .at = {0, -42},
                      .box = {94, 40},
                      .look = theme::Plain(30)});
}

void PopupGameOver::AddScoreCell(int score) {
  Node& cell = TargetList->AddChild("ScoreCell").SetSize({420, 124});
  theme::Label(cell, {.key = "GAME_SCORE", .at = {0, 35}, .box = {360, 40}, .look = theme::Plain(28)});
  theme::Label(cell, {.name = "Score",
                      .text = Utils::GetCurrencyNumberString(score),
                      .at = {0, -17},
                      .box = {380, 70},
                      .look = theme::Plain(58, theme::kBerry)});
}

void BuildGameOverView(Node& root) {
  auto& popup = root.Add<PopupGameOver>();
  // OnPopupStart slides the card in itself.
  popup.ShowOpenCloseTweenEffect = false;
  Node& card =
      *(popup.ObjectMainView = theme::Card(popup, {.title = "GAME_OVER_TITLE", .size = {580, 480}, .at = {0, 90}}));
  // ShowGoals takes an empty list to mean that there are no goals to show, so nothing else may be
  // added to it here.
  popup.TargetList = theme::Well(card, {0, 104}, {510, 146});
  popup.TargetList->Add<Layout>(LayoutOptions{});

  // The offers stand at -132 and 132. When this one is hidden, OnPopupStart moves the other to 0,
  // the middle of the card.
  popup.ObjButtonAD = card.AddChild("AdOffer", {-132, -6});
  // "Free" is long in some languages, and the two offers leave it no room beside the video's icon: the icon stands on
  // the button's corner instead.
  Button& ad = BuildOffer(*popup.ObjButtonAD, "items/moves_3",
                          {.name = "ContinueByAd",
                           .label = "COMMON_FREE",
                           .flavour = theme::Flavour::Gold,
                           .grow = theme::ButtonOptions::Grow::BothWays});
  ad.OnClick(popup, &PopupGameOver::OnPressAD);
  Node& sticker = AddImage(ad.node, "ui/badge", {.name = "Sticker", .at = {-108, 40}, .size = {62, 62}}).node;
  AddImage(sticker, "ui/icon_video", {.size = {40, 40}});
  popup.ObjNormalButton = card.AddChild("CoinOffer", {132, -6});
  // The call is virtual and lands in PopupGameOver::OnEventOK, which takes the coins.
  Node& buy =
      BuildOffer(*popup.ObjNormalButton, "items/moves_5", {.name = "OK"}).OnClick(popup, &Popup::OnEventOK).node;
  AddImage(buy, "ui/coin", {.at = {-28, 4}, .size = {60, 60}});
  // The same constant that OnEventOK charges, so the label and the price can't drift apart.
  theme::Label(buy, {.name = "Price",
                     .text = std::to_string(ServerDataTable::PRICE_COIN_CONTINUE_GAME),
                     .at = {30, 4},
                     .look = theme::Outlined(50, theme::kLeaf)});
}

}  // namespace plosk
