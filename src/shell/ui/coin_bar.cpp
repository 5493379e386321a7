#include "shell/ui/coin_bar.hpp"

#include "engine/drawing/camera.hpp"
#include "engine/drawing/screen.hpp"
#include "shell/layers.hpp"
#include "shell/theme/theme.hpp"
#include "shell/ui/update_coin.hpp"

namespace plosk {
namespace {

constexpr Vec2 kAtTop{150, -54};

// A tilted pill beside the + button. "Free" is a long word in many languages, and some scripts stand taller than
// others: the pill grows to its word, away from the button, and its word has the pill's whole height.
Node& Tag(Node& bar, std::string name, theme::LabelOptions label) {
  constexpr Vec2 kAt{164, 2}, kLeast{84, 38};
  constexpr float kEnds = 18, kTilt = 8;
  Node& tag = AddImage(bar, "ui/button_pink", {.name = std::move(name), .at = kAt, .size = kLeast}).node;
  label.at = {0, 2};
  label.box = kLeast - Vec2(kEnds, 0);
  label.look = theme::Outlined(20);
  Text& text = theme::Label(tag, label);
  const float wider = std::max(text.PreferredSize().x - label.box.x, 0.f);
  text.node.SetSize(label.box + Vec2(wider, 0));
  const float tilt = glm::radians(kTilt);
  tag.SetSize(kLeast + Vec2(wider, 0)).SetLocalPosition(kAt + wider / 2 * Vec2(std::cos(tilt), std::sin(tilt)));
  theme::Pulse(tag, .1f);
  return tag.SetRotation(kTilt).SetActive(false);
}

}  // namespace

CoinBar CoinBar::Build(Node& parent) {
  Node& canvas = theme::Canvas(parent, "CoinBar", Depth::kCoinBar);
  Node& bar = theme::Panel(canvas, kAtTop, kSize).SetAnchor(Anchor::kTopLeft);
  theme::Label(bar, {.name = "Coins", .text = "0", .at = {-2, 3}, .box = {120, 44}, .look = theme::Plain(32)})
      .node.Add<UpdateCoin>();
  return {
      .camera = canvas.Require<Camera>(),
      .bar = bar,
      .coin = AddImage(bar, "ui/coin", {.name = "Coin", .at = {-100, 2}, .size = {72, 0}}).node,
      .addButton = theme::RoundButton(
          bar,
          {.name = "AddCoin", .icon = "ui/icon_plus", .at = {96, 1}, .diameter = 62, .flavour = theme::Flavour::Green}),
      .freeCoinTag = Tag(bar, "FreeCoinTag", {.key = "COMMON_FREE"}),
      .doubleCoinTag = Tag(bar, "DoubleCoinTag", {.text = "x2"})};
}

void CoinBar::HangBelow(float ceiling) const {
  const float topEdge = Screen().Size().y / 2 + kAtTop.y + kSize.y / 2;
  bar.SetLocalY(kAtTop.y - std::max(0.f, topEdge - ceiling));
}

}  // namespace plosk
