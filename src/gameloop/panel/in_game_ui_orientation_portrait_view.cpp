/*
 * Builds the nodes of the card, the move counter and the button row, and keeps references to those
 * that later change or move. The constructor makes everything in one go, while the level's number,
 * the goals and the gauges' ranges wait for Reset. The boosters are made from
 * PlayerDataManager::enableBoosterIndexes, and each is registered with the guide.
 */
#include "gameloop/panel/in_game_ui_orientation_portrait.hpp"
#include "pieces/boosters/in_game_ui_booster_using_guide.hpp"
#include "pieces/boosters/level_booster.hpp"
#include "playerdata/player_data_manager.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {

// Both ends are anchored short of the edge, so that on a tall screen they share the spare room with the board. Both
// rows keep clear of the window's sides by as much as a rounded phone corner takes.
InGameUIOrientationPortrait::InGameUIOrientationPortrait() {
  Node& header = node.AddChild("Header", {0, 77}).SetAnchor({.5f, .83f});
  BuildInfoCard(header);
  BuildMoveCounter(header);
  BuildButtons();
}

void InGameUIOrientationPortrait::BuildInfoCard(Node& header) {
  // Card and counter form one centred header: the card reaches from -178 to 302 and the counter
  // from -302 to -142, so they overlap by 36.
  Node& card = *(infoCard = theme::Panel(header, {62, -2}, {480, 140}));
  ObjCollectParent = card.AddChild("Goals", {-52, 20}).SetSize({280, 72});
  // Reset looks for this layout on the same node and arranges the cells after adding them.
  ObjCollectParent->Add<Layout>(LayoutOptions{});
  TextLevel = theme::Label(card, {.name = "Level", .at = {152, 39}, .box = {128, 34}, .look = theme::Plain(27)});
  TextScore =
      theme::Label(card, {.name = "Score", .at = {152, 5}, .box = {132, 36}, .look = theme::Plain(29, theme::kBerry)});
  BuildStarGauges(card);
}

void InGameUIOrientationPortrait::BuildStarGauges(Node& card) {
  constexpr float kLeft = -184, kStep = 126, kY = -37;
  // The stars stand at -58, 68 and 194. Each gauge is one step wide and ends at the middle of its
  // star, so the three join into a single bar from -184 to 194.
  const auto starX = [](size_t i) { return kLeft + kStep * float(i + 1); };
  for (size_t i = 0; i < starGauges.size(); ++i)
    starGauges[i] = theme::Gauge(card, {starX(i) - kStep / 2, kY}, {kStep, 18});
  // A second loop, so that each star is added after both gauges that it straddles.
  for (size_t i = 0; i < starGauges.size(); ++i) {
    Node& socket = AddImage(card, "ui/star_empty", {.at = {starX(i), kY + 2}, .size = {42, 42}}).node;
    // Being active is also the record that the star has been awarded, so it has to start inactive.
    FullStarEffects[i] = AddImage(socket, "ui/star", {.name = "FullStar", .size = {46, 46}}).node.SetActive(false);
    theme::SparkBurst(*FullStarEffects[i], {0, 0}, theme::kGold, 60);
  }
}

void InGameUIOrientationPortrait::BuildMoveCounter(Node& header) {
  // Bought moves fly to the middle of this box. The gift box is its child and slides in with it.
  Node& box = *(throwingTarget =
                    AddImage(header, "ui/button_pink", {.name = "MoveInfo", .at = {-222, 0}, .size = {160, 152}}).node);
  theme::Label(box, {.key = "GAME_MOVES", .at = {0, 45}, .box = {118, 36}, .look = theme::Outlined(26)});
  TextMoveCount = theme::Label(box, {.name = "Moves", .at = {0, -14}, .box = {136, 96}, .look = theme::Outlined(76)});
  ObjBonusLevelRewardBox = AddImage(box, "ui/gift", {.name = "BonusBox", .at = {70, -52}, .size = {58, 58}}).node;
  theme::Pulse(*ObjBonusLevelRewardBox, .1f);
}

void InGameUIOrientationPortrait::BuildButtons() {
  constexpr float kPitch = 92;
  buttonRow = node.AddChild("Buttons", {0, -108}).SetAnchor({.5f, .19f});
  boosterRoot = buttonRow->AddChild("Boosters");
  AddImage(*boosterRoot, "ui/round", {.at = {0, -2}, .size = {470, 104}, .color = theme::kNight.WithAlpha(.3f)});
  optionButton =
      theme::RoundButton(
          *buttonRow,
          {.name = "Option", .icon = "ui/icon_gear", .at = {270, 0}, .diameter = 62, .flavour = theme::Flavour::Purple})
          .node;
  // Read once, here: setting it later does nothing for a gear that already exists.
  if (giveOptionButton) giveOptionButton(*optionButton);

  auto& guide = node.AddChild("Guide").Stretch().Add<InGameUIBoosterUsingGuide>();
  for (const BoosterType type : PlayerDataManager::enableBoosterIndexes) {
    // Taken before the booster is added, so it equals the booster's place in boosterUI, the index
    // by which throws and shakes find it.
    const int index = static_cast<int>(boosterUI.size());
    // Taking off 2 centres a row of five, from -184 to 184. Another number of boosters needs
    // another offset.
    Node& button = boosterRoot->AddChild("ButtonBooster", {kPitch * float(index - 2), 0}).SetScale(.9f);
    LevelBooster& booster = *boosterUI.emplace_back(LevelBooster::AddBoosterComponent(button, type));
    booster.uiIndex = index;
    guide.RegistBoosterButton(booster);
  }
}

}  // namespace plosk
