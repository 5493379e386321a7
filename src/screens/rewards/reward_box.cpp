/*
 * Draws a gift box and animates it through three stages. The constructor builds glow, box, lid and
 * price tag with the offer hidden; ShowOffer toggles glow and tag while the box is closed;
 * BeginOpening rattles it and lifts the lid, and Reveal swaps the box for its prize. Neither of
 * the last two waits, so the caller has to let kOpeningTime pass between them.
 */
#include "screens/rewards/reward_box.hpp"

#include "economy/rewards/prizes.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {

RewardBox::RewardBox(std::string_view colour, std::optional<int> price)
    : glow(theme::Rays(node, {0, 10}, 250)), box(node.AddChild("Box")) {
  node.SetSize({160, 200});
  AddImage(box, fmt::format("rewards/box_{}", colour));
  lid = AddImage(box, fmt::format("rewards/lid_{}", colour)).node;
  theme::Pulse(box);
  theme::ButtonOptions tag{.name = "Price",
                           .icon = price ? "ui/coin" : "ui/icon_video",
                           .at = {0, -142},
                           .size = {156, 68},
                           .flavour = price ? theme::Flavour::Green : theme::Flavour::Purple};
  if (price) {
    tag.text = std::to_string(*price);
  } else {
    tag.label = "BUTTON_AD_VIEW";
  }
  priceTag = theme::Button(node, tag).OnClick(*this, [this] { onClick.Emit(); }).node;
  ShowOffer(false);
}

void RewardBox::ShowOffer(bool show) {
  if (!isClosed) return;
  glow.SetActive(show);
  priceTag->SetActive(show);
}

void RewardBox::BeginOpening() {
  constexpr float kLidTime = .3f;
  constexpr float kRattleTime = kOpeningTime - kLidTime;
  // This has to come before isClosed is cleared, because ShowOffer ignores calls on a box that is
  // no longer closed.
  ShowOffer(false);
  isClosed = reacts = false;
  box.PunchRotation(14, kRattleTime, 9);
  box.ScaleTo(1.2f, kRattleTime).Ease(Ease::InQuad);
  // The lid waits out the rattle: it starts at 1.4 s and is gone at 1.7 s, exactly kOpeningTime.
  lid->LocalMoveTo({24, 110}, kLidTime).Delay(kRattleTime);
  lid->RotateTo(-30, kLidTime).Delay(kRattleTime);
  lid->FadeTo(0, kLidTime).Delay(kRattleTime).Ease(Ease::InQuad);
}

void RewardBox::Reveal(RewardItemData prize) {
  box.FadeTo(0, .25f);
  glow.SetActive(true);
  theme::SparkBurst(node, {0, 10}, theme::kGold, 130);
  AddPrize(node, prize, {0, 14}, 120).SetScale(2.4f).ScaleTo(1, .6f).Ease(Ease::OutBounce);
}

}  // namespace plosk
