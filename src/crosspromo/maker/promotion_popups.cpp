/*
 * Builds two popups around a poster and buttons, and registers their templates together with the
 * house ad network. The quit popup takes its picture from VGCrossPromotion, the other one takes
 * picture, link and project code from CM_main. Both lay out their content in the constructor and
 * look for the picture in OnPopupStart, where the base class's start is reached only if there is
 * one.
 */
#include "crosspromo/maker/promotion_popups.hpp"

#include "ads/analytics/app_event_manager.hpp"
#include "crosspromo/adapter/z_cross_promotion_advertisements_service.hpp"
#include "crosspromo/maker/cm_main.hpp"
#include "crosspromo/maker/vg_cross_promotion.hpp"
#include "engine/engine.hpp"
#include "platform/browser.hpp"
#include "platform/platform.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {
namespace {

constexpr Vec2 kCardSize{540, 740};
constexpr Vec2 kButtonSize{216, 92};
constexpr float kButtonsY = -282;

Image& AddPoster(Node& card) {
  // The well is 24 larger than the picture in both directions, which leaves a rim around it.
  Node& well = theme::Well(card, {0, 42}, {456, 516});
  Image& poster = AddImage(well, "", {.name = "Download", .size = {432, 492}});
  poster.keepAspect = true;
  return poster;
}

void ReportConversion(bool isClose) {
  AppEventManager::Instance().SendAppEventVororuvCrossPromotionConversionRate(isClose, "Corsspromotion Icon",
                                                                              CM_main::Instance().TargetProjectCode);
}

}  // namespace

PopupAppQuitCrossPromotion::PopupAppQuitCrossPromotion() {
  // The question is long in most languages, and its ribbon takes all the room beside the close button.
  Node& card = theme::Card(*this, {.title = "APP_QUIT_QUESTION", .size = {600, kCardSize.y}, .ribbonWidth = 464});
  ImageCrossPromotion = AddPoster(card);
  // A tap on the poster opens the promoted title's link; it does not answer the question.
  ImageCrossPromotion->node.Add<Button>().OnClick(
      *this, [] { VGCrossPromotion::Instance().OnPressBanner(VGXPMSource::Popup); });
  theme::CardButton(*this, card,
                    {.name = "Negative",
                     .label = "COMMON_NO",
                     .at = {-118, kButtonsY},
                     .size = kButtonSize,
                     .flavour = theme::Flavour::Blue});
  theme::CardButton(*this, card, {.name = "OK", .label = "COMMON_YES", .at = {118, kButtonsY}, .size = kButtonSize});
}

void PopupAppQuitCrossPromotion::OnPopupStart() {
  const VGCrossPromotion& promotion = VGCrossPromotion::Instance();
  const auto picture = promotion.GetTexture(VGXPMSource::Popup);
  // IsCompleted alone is not enough: it is also true when no promotion runs, and after a download
  // that failed and left the picture null.
  if (!promotion.IsEnable || !promotion.IsCompleted || !picture) return OnEventOK();
  ImageCrossPromotion->SetSprite(Sprite::Whole(picture));
  Popup::OnPopupStart();
}

void PopupAppQuitCrossPromotion::OnEventOK() {
  PopupManager::Instance().Close(*this);
  Engine::Current().RequestQuit();
}

PopupCrossPromotion::PopupCrossPromotion() {
  // No card is made here: PopupCombination adds it on start from frameSize, which must be set by
  // then.
  frameSize = kCardSize;
  ImageBanner = AddPoster(node);
  theme::CardButton(*this, node, {.name = "OK", .label = "COMMON_OK", .at = {0, kButtonsY}});
}

void PopupCrossPromotion::OnPopupStart() {
  const CM_main& fetcher = CM_main::Instance();
  if (!fetcher.HasLargeBanner()) return PopupManager::Instance().Close(*this);
  ImageBanner->SetSprite(Sprite::Whole(fetcher.CM_LageBanner));
  PopupCombination::OnPopupStart();
}

void PopupCrossPromotion::OnEventOK() {
  // Set first, so that an OnEventClose that follows does not report the same visit as closed
  // without a download.
  isPressDownloadButton = true;
  ReportConversion(/*isClose=*/false);
  Popup::OnEventOK();
  Platform::Get<IBrowser>().OpenUrl(CM_main::Instance().TargetAppUrl);
}

void PopupCrossPromotion::OnEventClose() {
  if (!isPressDownloadButton) ReportConversion(/*isClose=*/true);
  Popup::OnEventClose();
}

void AddPromotionTemplates(Templates& templates) {
  RegisterHouseNetwork();
  templates.Add("PopupAppQuitCrossPromotion", [](Node& root) { root.Add<PopupAppQuitCrossPromotion>(); });
  // The template's name differs from the class's, so whoever opens this popup has to use the
  // string.
  templates.Add("PopupVororuvCrossPromotion", [](Node& root) { root.Add<PopupCrossPromotion>(); });
}

}  // namespace plosk
