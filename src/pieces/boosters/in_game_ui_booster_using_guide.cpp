/*
 * Shows what to do with the chosen booster and leaves only its button pressable. Boosters are
 * registered once, which also hands them this guide; they call Show when they are chosen and Hide
 * when the choice ends.
 */
#include "pieces/boosters/in_game_ui_booster_using_guide.hpp"

#include "pieces/boosters/level_booster.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {

InGameUIBoosterUsingGuide::InGameUIBoosterUsingGuide()
    : card(theme::Panel(node, {0, -104}, {632, 198}).SetAnchor(Anchor::kTop).SetActive(false)),
      boosterIcon(AddImage(theme::Rays(card, {-226, 4}, 170), "", {.size = {112, 112}})),
      textGuide(theme::Label(card, {.at = {66, 4}, .box = {440, 130}, .look = theme::Paragraph(32)})) {
  node.SetSorting({.layer = 1});
  card.Add<PointerTarget>();
}

void InGameUIBoosterUsingGuide::RegistBoosterButton(LevelBooster& booster) {
  boosterButtons.emplace_back(booster);
  booster.guide = this;
}

void InGameUIBoosterUsingGuide::Show(const LevelBooster& chosen, const std::string& text) {
  TurnOnOnlyOneBoosterUI(&chosen);
  boosterIcon.SetSprite(chosen.itemImage.GetSprite());
  textGuide.Set(text);
  // Only the card depends on the text; the other buttons are already resting by now.
  card.SetActive(!text.empty()).SetScale(.8f).ScaleTo(1, .25f).Ease(Ease::OutBack);
}

void InGameUIBoosterUsingGuide::Hide() {
  TurnOnOnlyOneBoosterUI(nullptr);
  card.SetActive(false);
}

void InGameUIBoosterUsingGuide::TurnOnOnlyOneBoosterUI(const LevelBooster* chosen) {
  // Null makes every button pressable again. The chosen one stays pressable, so that a second
  // press can drop it.
  for (const Ref<LevelBooster>& booster : boosterButtons)
    booster->node.Require<Button>().SetInteractable(!chosen || booster == chosen);
}

}  // namespace plosk
