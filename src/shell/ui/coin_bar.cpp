#include "shell/ui/coin_bar.hpp"

#include "engine/drawing/camera.hpp"
#include "engine/drawing/screen.hpp"
#include "shell/layers.hpp"
#include "shell/theme/theme.hpp"
#include "shell/ui/update_coin.hpp"

namespace plosk {
namespace {

constexpr Vec2 kAtTop{150, -54};

Node& Tag(Node& bar, std::string name, theme::LabelOptions label) {
  Node& tag = AddImage(bar, "ui/button_pink", {.name = std::move(name), .at = {164, 2}, .size = {84, 38}}).node;
  label.at = {0, 2};
  label.box = {66, 28};
  label.look = theme::Outlined(20);
  theme::Label(tag, label);
  theme::Pulse(tag, .1f);
  return tag.SetRotation(8).SetActive(false);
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
