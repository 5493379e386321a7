/*
 * Runs a banner's whole life as one coroutine: slide in, wait, slide out, report to BannerManager,
 * destroy the node. OnUpdate refits the strip's width each frame meanwhile, and the update banner
 * only adds content and a button that opens the store page.
 */
#include "screens/widgets/banner.hpp"

#include "engine/drawing/screen.hpp"
#include "platform/browser.hpp"
#include "platform/platform.hpp"
#include "screens/widgets/banner_manager.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/theme/theme.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {
namespace {

constexpr float kHeight = 110;
constexpr float kInTime = .4f, kShowingTime = 2, kOutTime = .45f;
constexpr float kLandscapeInset = 300;

}  // namespace

// The strip starts 55 above the top edge and slides to 55 below it; at a height of 110 that takes
// it from just hidden to fully in view.
Banner::Banner()
    : ObjectMainView(theme::Panel(node.SetAnchor(Anchor::kTop), {0, kHeight / 2}, {kPortraitCanvas.width, kHeight})) {}

void Banner::OnUpdate() {
  const Vec2 window = Screen().VisibleSize();
  // A landscape window loses 300 on either side, so 1600 by 900 gives 1000; the portrait canvas
  // width is the lower limit.
  const float width = window.x - (window.x > window.y ? 2 * kLandscapeInset : 0);
  ObjectMainView.SetSize({std::max(width, kPortraitCanvas.width), kHeight});
}

Routine Banner::Show() {
  SoundSFX::Play(SFXIndex::SlidePopupShow);
  co_await ObjectMainView.LocalMoveYTo(-kHeight / 2, kInTime).Ease(Ease::OutCubic);
  co_await Seconds(kShowingTime);
  co_await HideTween();
  // Balances the count that BannerManager::Open raised, so it must run once per banner.
  CloseBanner();
  node.Destroy();
}

Routine Banner::HideTween() {
  // Not awaited: the sound plays about 0.11 s into the slide.
  After(kOutTime / 4, [] { SoundSFX::Play(SFXIndex::SlidePopupHide); });
  co_await ObjectMainView.LocalMoveYTo(kHeight / 2, kOutTime).Ease(Ease::InCubic);
}

void Banner::CloseBanner() { BannerManager::Instance().Close(); }

BannerUpdateNotification::BannerUpdateNotification() {
  AddImage(ObjectMainView, "ui/gift", {.at = {-260, 4}});
  theme::Label(ObjectMainView,
               {.key = "BANNER_UPDATE", .at = {-24, 4}, .box = {380, 80}, .look = theme::Paragraph(28)});
  theme::Button(ObjectMainView, {.name = "GoToMarket", .icon = "ui/icon_arrow", .at = {236, 3}, .size = {120, 72}})
      .OnClick(*this, &BannerUpdateNotification::PressGoToMarketButton);
}

void BannerUpdateNotification::PressGoToMarketButton() { Platform::Get<IBrowser>().OpenUrl(UIManager::StoreURL()); }

}  // namespace plosk
