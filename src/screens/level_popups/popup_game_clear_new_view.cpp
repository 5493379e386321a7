/*
 * Builds the card of the win popup and fills the references that PopupGameClearNew later writes
 * the level, score and stars into.
 */
#include "screens/level_popups/popup_game_clear_new.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {
namespace {

struct StarPlace {
  Vec2 at;
  float size, tilt;
};

// Left to right, which is also the order in which RevealStars lights them: two stars fill the left
// and the middle socket.
constexpr std::array<StarPlace, 3> kStars{{{{-164, 112}, 146, 14}, {{0, 138}, 180, 0}, {{164, 112}, 146, -14}}};

void BuildStars(PopupGameClearNew& popup, Node& card) {
  theme::Rays(card, {0, 120}, 330).SetSiblingIndex(0);
  for (size_t i = 0; i < kStars.size(); ++i) {
    const auto& [at, size, tilt] = kStars[i];
    Node& socket = AddImage(card, "ui/star_empty", {.at = at, .size = Vec2(size)}).node.SetRotation(tilt);
    // The star is a child of its tilted socket, so when RevealStars turns it to 0 it ends at the
    // socket's tilt, 14 for the left one. It stays inactive until its turn.
    popup.ObjsStar[i] = AddImage(socket, "ui/star", {.name = "Star", .size = Vec2(size)}).node.SetActive(false);
  }
}

}  // namespace

void BuildGameClearView(Node& root) {
  auto& popup = root.Add<PopupGameClearNew>();
  Node& card = *(popup.rectViewMain = theme::Card(popup, {.titleText = "Level", .size = {584, 562}, .at = {0, 50}}));
  // "Level" is only a filler until SetPopupLevelSuccess sets the localized title.
  popup.TextLevel = card.Find("Title")->Get<Text>();
  Node& well = theme::Well(card, {0, -48}, {420, 124});
  theme::Label(well, {.key = "GAME_SCORE", .at = {0, 35}, .box = {360, 40}, .look = theme::Plain(28)});
  popup.TextScore =
      theme::Label(well, {.name = "Score", .at = {0, -17}, .box = {380, 70}, .look = theme::Plain(58, theme::kBerry)});
  BuildStars(popup, card);

  theme::CardButton(popup, card, {.name = "OK", .label = "CLEAR_NEXT", .at = {112, -186}, .size = {272, 100}});
  auto& byAd = theme::CardButton(
      popup, card, {.name = "NextByAd", .at = {-144, -186}, .size = {208, 100}, .flavour = theme::Flavour::Gold});
  AddImage(byAd.node, "ui/icon_video", {.at = {-42, 4}, .size = {58, 58}});
  AddImage(byAd.node, "items/moves_3", {.at = {38, 4}, .size = {82, 82}});
  byAd.OnClick(popup, &PopupGameClearNew::OnPressNextByAD);
}

}  // namespace plosk
