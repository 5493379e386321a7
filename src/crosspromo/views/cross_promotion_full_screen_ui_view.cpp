/*
 * Builds the controls that the playback code shows and hides, and connects their taps and the back
 * key to it. The countdown ring, the skip button and the close button share one corner, which
 * works because no two of them are up together.
 */
#include "crosspromo/views/cross_promotion_full_screen_ui.hpp"
#include "engine/input/input.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {
namespace {

constexpr Vec2 kCorner{-60, -60};

Node& AddDotRing(Node& canvas) {
  constexpr int kDots = 12;
  Node& ring = canvas.AddChild("SkipCountdown", kCorner).SetAnchor(Anchor::kTopRight);
  for (int i = 0; i < kDots; ++i) {
    // Sine for x and cosine for y put the first dot at the top and run clockwise: dot 3, at 90
    // degrees, lies at {26, 0}. UpdateSkipCountdown lights the dots in this order.
    const float angle = glm::radians(360.f * static_cast<float>(i) / kDots);
    AddImage(ring, "ui/circle", {.at = 26.f * Vec2(std::sin(angle), std::cos(angle)), .size = {11, 11}});
  }
  return ring;
}

Button& AddCornerButton(Node& canvas, const theme::RoundButtonOptions& options, Vec2 anchor) {
  Button& button = theme::RoundButton(canvas, options);
  button.node.SetAnchor(anchor);
  return button;
}

}  // namespace

void CrossPromotionFullScreenUI::BuildControls() {
  canvas.Add<BackKeyCatcher>().onBack.Connect(*this, &CrossPromotionFullScreenUI::OnBackKey);
  Node& cover = theme::Veil(canvas, kBlack).node;
  media = AddImage(canvas, "", {.name = "Media"});
  // The cover takes the tap while the picture is only the measure, so a tap beside the picture
  // counts as a click too.
  MakeClickable(cover, media->node);

  playTimeBar = AddImage(canvas, "ui/white", {.name = "PlayTime", .at = {0, 6}, .color = theme::kGold});
  // Centred 6 above the edge and 12 high, the bar rests on the bottom of the screen.
  playTimeBar->node.SetAnchors(Anchor::kBottomLeft, Anchor::kBottomRight).SetSize({0, 12});
  skipCountdown = AddDotRing(canvas);

  skipObject =
      AddCornerButton(canvas, {.name = "SkipHouseAd", .icon = "ui/icon_arrow", .at = kCorner}, Anchor::kTopRight)
          .OnClick(*this, &CrossPromotionFullScreenUI::OnSkipButtonClicked)
          .node;
  closeObject =
      AddCornerButton(canvas, {.name = "CloseHouseAd", .icon = "ui/icon_close", .at = kCorner}, Anchor::kTopRight)
          .OnClick(*this, [this] { onClosePressed.Emit(); })
          .node;
  soundButton =
      AddCornerButton(
          canvas, {.name = "HouseAdSound", .icon = "ui/icon_sound", .at = {60, -60}, .flavour = theme::Flavour::Blue},
          Anchor::kTopLeft)
          .OnClick(*this, [this] { SetMute(!video.muted); })
          .node;
  // Hangs under the sound button, so that it disappears with it.
  soundOffMark = AddImage(*soundButton, "ui/icon_slash", {.size = {52, 52}}).node;
}

}  // namespace plosk
