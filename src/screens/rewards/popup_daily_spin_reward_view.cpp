#include "screens/rewards/popup_daily_spin_reward.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {
namespace {

constexpr float kSlotRadius = 178;
constexpr float kPointerSwing = -36;
// How far to either side of a peg the pointer is pushed, in degrees of the wheel.
constexpr float kPegReach = 10;

}  // namespace

PopupDailySpinReward::PopupDailySpinReward() {
  BuildWheel();
  // The title is long in some languages, and some scripts stand taller than others: the ribbon is as wide and tall as
  // the widest cards', and takes the room beside the close button.
  Node& ribbon = AddImage(node, "ui/button_pink", {.name = "Ribbon", .at = {0, 352}, .size = {464, 96}}).node;
  theme::Label(ribbon,
               {.name = "Title", .key = "SPIN_TITLE", .at = {0, 4}, .box = {408, 76}, .look = theme::Outlined(46)});
  DefaultTweeningButtons.emplace_back(ribbon);
  objCloseButton =
      theme::RoundButton(node, {.name = "Close", .icon = "ui/icon_close", .at = {278, 352}, .diameter = 68})
          .OnClick(*this, &Popup::OnEventClose)
          .node;
  CloseTweeningButtons.push_back(objCloseButton);

  constexpr Vec2 kButtonPlace{0, -322};
  freeButton = theme::CardButton(*this, node,
                                 {.name = "FreeSpin",
                                  .label = "SPIN_FREE",
                                  .at = kButtonPlace,
                                  .size = {340, 96},
                                  .grow = theme::ButtonOptions::Grow::BothWays})
                   .OnClick(*this, &PopupDailySpinReward::OnPressSpin)
                   .node;
  paidButton = theme::CardButton(*this, node,
                                 {.name = "PaidSpin",
                                  .text = fmt::format("x {}", RetryCoinCount),
                                  .icon = "ui/coin",
                                  .at = kButtonPlace,
                                  .size = {240, 96},
                                  .flavour = theme::Flavour::Blue})
                   .OnClick(*this, &PopupDailySpinReward::OnPressSpin)
                   .node;
}

void PopupDailySpinReward::BuildWheel() {
  Node& stand = node.AddChild("Stand", {0, 8}).SetSize({540, 540});
  stand.Add<PointerTarget>();
  theme::Rays(stand, {0, 0}, 980);
  boardImage = AddImage(stand, "rewards/wheel_free", {.name = "Wheel"});
  rouletteBody = boardImage->node;
  AddImage(stand, "rewards/wheel_frame");
  theme::Twinkles(stand, {0, 0}, {540, 540});
  selectBar = AddImage(stand, "rewards/wheel_pointer", {.name = "Pointer", .at = {0, 270}}).node;
}

void PopupDailySpinReward::ShowSlots(std::span<const WeightedPrize> table) {
  rouletteBody->DestroyChildren();
  for (float angle = 0; const WeightedPrize& prize : table) {
    const Vec2 direction(std::sin(glm::radians(angle)), std::cos(glm::radians(angle)));
    AddPrize(*rouletteBody, {prize.item, prize.count}, direction * kSlotRadius, 84).SetRotation(-angle);
    angle += kSlotAngle;
  }
}

// The pegs between the slots flick the pointer aside.
void PopupDailySpinReward::OnLateUpdate() {
  const float fromPeg = std::abs(std::fmod(rouletteBody->Rotation(), kSlotAngle) - kSlotAngle / 2);
  selectBar->SetRotation(kPointerSwing * std::max(0.f, 1 - fromPeg / kPegReach));
}

}  // namespace plosk
