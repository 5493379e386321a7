/*
 * Loads, shows and replaces the ad of one placement. A request, its answer and the loading of the
 * resource form one chain under isSendingRequest, which is cleared when the chain ends in a loaded
 * or a failed event. Show rolls against the ratio and either shows the ad in hand or emits the
 * fallback event. Full-screen ads ask for the next one on closing, while a banner runs a routine
 * that keeps asking for a new one.
 */
#include "crosspromo/sdk/placement_controllers.hpp"

#include "crosspromo/sdk/cross_promotion_config.hpp"

namespace plosk {

void CrossPromotionAdController::Load() { IsLoaded() ? InvokeAdLoadedEvent() : SendRequestProtocol(); }

void CrossPromotionAdController::SendRequestProtocol() {
  if (std::exchange(isSendingRequest, true)) return;
  parts.networks.SendRequestProtocol(parts.placement, Bind(*this, &CrossPromotionAdController::OnAnswer),
                                     Bind(*this, &CrossPromotionAdController::InvokeAdLoadFailedEvent));
}

void CrossPromotionAdController::OnAnswer(const CrossPromotionNetworks::Ads& ads) {
  // An answer without this placement leaves the earlier ad in place, which is then loaded again.
  // It counts as a failure only when there is no earlier ad.
  if (ads.contains(parts.placement)) adInfo = ads.at(parts.placement);
  if (!adInfo) return InvokeAdLoadFailedEvent({AdErrorType::NoAdData, "No advertisement data."});
  const AdInfo ad = *adInfo;
  const auto onLoaded = [this] {
    if (!IsLoaded()) return InvokeAdLoadFailedEvent({AdErrorType::NoAdResource, "No advertisement resource data."});
    isSendingRequest = false;
    parts.networks.LogAdLoaded(adInfo->Id);
    InvokeAdLoadedEvent();
  };
  const auto onFailed = [this, ad](const ErrorInfo& error) {
    parts.resources.RemoveResource(ad);
    adInfo.reset();
    InvokeAdLoadFailedEvent(error);
  };
  parts.resources.LoadResource(ad, parts.view, Bind(*this, onLoaded), Bind(*this, onFailed));
}

void CrossPromotionAdController::Show(int ratio) {
  // With a ratio of 30, a roll of 29 takes the show and a roll of 30 falls back.
  const int dice = randomForPlacement.Range(0, 100);
  LogStep("RollDiceToShow", fmt::format(" / Dice result: {} < {}", dice, ratio));
  const bool canShow = dice < ratio && CanShowLoadedAd();
  if (canShow && IsLoadedAdOnScreen()) return;
  // PrepareLoadedAd reads adInfo and its resource unchecked, so it must come after canShow.
  if (canShow && PrepareLoadedAd()) return ShowLoadedAd();
  LogStep("InvokeAdFallbackEvent");
  parts.callbacks.OnFallbackEvent.Emit();
}

// An ad that cannot be made ready to show is let go, and the next in turn asked for, as a closed one is.
bool CrossPromotionAdController::PrepareLoadedAd() {
  const AdInfo ad = *adInfo;
  if (parts.view.PrepareToShow(ad, *parts.resources.GetResource(ad))) return true;
  LogStep("InvokeAdShowFailedEvent", fmt::format(" / Id: {}", ad.Id));
  parts.resources.RemoveResource(ad);
  adInfo.reset();
  Load();
  return false;
}

bool CrossPromotionAdController::CanShowLoadedAd() const {
  return IsLoaded() && parts.view.CanShow(*adInfo, *parts.resources.GetResource(*adInfo));
}

bool CrossPromotionAdController::IsLoadedAdOnScreen() const {
  return IsShowing() && adInfo && parts.view.ShownAd()->Id == adInfo->Id;
}

void CrossPromotionAdController::ShowLoadedAd() {
  const AdInfo ad = *adInfo;
  parts.networks.LogAdImpression(ad);
  parts.view.ShowAd(ad, *parts.resources.GetResource(ad), Bind(*this, [this, ad] { OnDisplayFinished(ad); }));
}

void CrossPromotionAdController::InvokeAdLoadedEvent() {
  LogStep("InvokeAdLoadedEvent");
  parts.callbacks.OnLoadedEvent.Emit(AdInfo(*adInfo));  // A copy, since a handler may close the ad.
}

void CrossPromotionAdController::InvokeAdLoadFailedEvent(const ErrorInfo& error) {
  isSendingRequest = false;
  LogStep("InvokeAdLoadFailedEvent",
          fmt::format(" / ErrorType: {} / ErrorMessage: {}", NameOf(error.ErrorType), error.Message));
  parts.callbacks.OnLoadFailedEvent.Emit({error, parts.placement});
}

void CrossPromotionAdController::OnDisplayFinished(const AdInfo& ad) {
  LogStep("InvokeAdDisplayFinishedEvent");
  parts.callbacks.OnDisplayFinishedEvent.Emit(ad);
}

void CrossPromotionAdController::InvokeAdDisplayClosedEvent(const AdInfo* ad) {
  LogStep("InvokeAdDisplayClosedEvent");
  parts.callbacks.OnDisplayClosedEvent.Emit(ad);
}

void CrossPromotionAdController::LogStep(std::string_view step, std::string_view details) const {
  LogInfo("[ZCrossPromotion.Controller] {} / AdType: {}{}", step, NameOf(parts.placement), details);
}

void CrossPromotionFullScreenController::Close() {
  if (!adInfo) return;
  parts.view.CloseAd();
  parts.resources.RemoveResource(*adInfo);
  // Without this, an answer that lacks the placement would bring the closed ad back.
  adInfo.reset();
  InvokeAdDisplayClosedEvent(nullptr);
  Load();
}

// Leaves adInfo and its resource alone, so a loaded banner can be shown again without a new
// request.
void CrossPromotionBannerController::Close() {
  if (!displayingAdInfo) return;
  parts.view.CloseAd();
  StopRoutines();
  InvokeAdDisplayClosedEvent(&*displayingAdInfo);
}

void CrossPromotionBannerController::OnDisplayFinished(const AdInfo& ad) {
  constexpr int kDefaultPeriod = 15;
  displayingAdInfo = ad;
  StopRoutines();
  // The skip time serves as the refresh period here: 30 gives 30, while 0 or less gives 15.
  Start(RefreshBanner(ad.SkippableTime > 0 ? ad.SkippableTime : kDefaultPeriod));
  CrossPromotionAdController::OnDisplayFinished(ad);
}

// Tries again after each full period while there is nothing to show or the ad in hand is already
// on screen. Once it shows a new one it ends, and OnDisplayFinished starts the next round.
Routine CrossPromotionBannerController::RefreshBanner(double period) {
  do {
    // The timer is a member, so a banner closed after 10 of 15 seconds is due for its refresh 5
    // seconds into the next showing.
    for (; refreshBannerTimer < period; co_await NextFrame()) refreshBannerTimer += CrossPromotionConfig::DeltaTime();
    refreshBannerTimer = 0;
    // Load would not do here, as it only reports an ad in hand as loaded again.
    SendRequestProtocol();
    co_await While([this] { return isSendingRequest; });
  } while (!CanShowLoadedAd() || IsLoadedAdOnScreen());
  ShowLoadedAd();
}

}  // namespace plosk
