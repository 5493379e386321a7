/*
 * Adapts the cross-promotion SDK to the ad interface, with one class for banners and one for
 * interstitial and reward ads. Initialize connects the SDK's callbacks and starts the first load;
 * later loads come from Show or from the retries after a failure. The flags for loading and
 * showing are shared by the methods and the callbacks, and keep loads and shows from overlapping.
 */
#include "crosspromo/adapter/z_cross_promotion_ads.hpp"

#include "crosspromo/sdk/cross_promotion_sdk.hpp"
#include "engine/services/wall_clock.hpp"

namespace plosk {
namespace {

// Retries after the first load: four failures in a row end the series, with waits of 2, 4 and 6
// seconds between them.
constexpr int kBannerRetries = 3;
// Loads in all, the first included, with the same wait before each further one.
constexpr int kFullScreenAttempts = 3;
constexpr double kRetrySeconds = 2;

// The parameters are taken by value because the routine outlives the call that starts it.
Routine AfterGameSeconds(double seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

void ZCrossPromotionBannerAds::Initialize(AdType, const std::string&) {
  PlacementCallbacks& sdk = CrossPromotionCallbacks::Shared().Of(AdType::Banner);
  sdk.OnLoadedEvent.Connect(*this, [this](const AdInfo&) {
    retryAttempt = 0;
    isLoaded = true;
  });
  sdk.OnLoadFailedEvent.Connect(*this, [this](const AdErrorInfo&) { OnLoadFailed(); });
  sdk.OnFallbackEvent.Connect(*this, [this] { isShowing = false; });
  LoadAd();
}

void ZCrossPromotionBannerAds::LoadAd() {
  if (!std::exchange(isLoading, true)) CrossPromotionSdk::Load(AdType::Banner);
}

void ZCrossPromotionBannerAds::OnLoadFailed() {
  if (++retryAttempt > kBannerRetries) {
    // Giving up clears both marks, so a later show can start a new series.
    retryAttempt = 0;
    isLoading = false;
    return;
  }
  // Loading stays marked through the wait, so that a show meanwhile starts no second series of retries.
  host.StartRoutine(AfterGameSeconds(kRetrySeconds * retryAttempt, Bind(*this, [this] {
                                       isLoading = false;
                                       LoadAd();
                                     })));
}

void ZCrossPromotionBannerAds::Show(AdResultHandler onResult, const std::any&) {
  if (isShowing) return;
  if (!CrossPromotionSdk::IsLoaded(AdType::Banner)) LoadAd();
  // Set before the SDK call, because a fallback during that call clears it and the last check of
  // this function reads it.
  isShowing = true;
  CrossPromotionSdk::Show(AdType::Banner);
  events.Fire(ShowBannerEvent{});
  // After a fallback the answer is the next network's to give.
  if (isShowing) Invoke(onResult, true, false, AdType::Banner);
}

void ZCrossPromotionBannerAds::Close() {
  isShowing = false;
  CrossPromotionSdk::Close(AdType::Banner);
  events.Fire(HideBannerEvent{});
}

DateTime ZCrossPromotionBannerAds::GetWatchedTime() const { return Clock().Now(); }

void ZCrossPromotionFullScreenAds::Initialize(AdType type, const std::string&) {
  // Has to come first, since the callbacks, the load and the readiness test all go by this type.
  adType = type;
  watchedTime = Clock().Now();
  PlacementCallbacks& sdk = CrossPromotionCallbacks::Shared().Of(adType);
  sdk.OnLoadedEvent.Connect(*this, [this](const AdInfo&) {
    isLoading = false;
    retryAttempt = 0;
  });
  sdk.OnLoadFailedEvent.Connect(*this, [this](const AdErrorInfo&) { OnLoadFailed(); });
  if (adType == AdType::Reward) {
    // The ad stays up until it is closed, but it has paid and no longer stands in the way of the next one.
    sdk.OnDisplayFinishedEvent.Connect(*this, [this](const AdInfo&) {
      isShowing = false;
      rewarded = true;
    });
  }
  sdk.OnDisplayClosedEvent.Connect(*this, [this](const AdInfo*) { OnDisplayClosed(); });
  sdk.OnFallbackEvent.Connect(*this, [this] {
    // The handler is dropped so that a later close cannot answer for a show that was passed on.
    resultEvent = {};
    isShowing = false;
  });
  LoadAd();
}

bool ZCrossPromotionFullScreenAds::IsAdReady() const { return CrossPromotionSdk::IsLoaded(adType); }

void ZCrossPromotionFullScreenAds::LoadAd() {
  if (std::exchange(isLoading, true)) return;
  ++retryAttempt;
  CrossPromotionSdk::Load(adType);
}

void ZCrossPromotionFullScreenAds::OnLoadFailed() {
  isLoading = retryAttempt < kFullScreenAttempts;
  retryAttempt = isLoading ? retryAttempt + 1 : 0;
  // Calls the SDK directly, because `isLoading` is still set and LoadAd would return at once. The
  // count is therefore raised here, not there.
  if (isLoading) host.StartRoutine(AfterGameSeconds(kRetrySeconds, [type = adType] { CrossPromotionSdk::Load(type); }));
}

void ZCrossPromotionFullScreenAds::Show(AdResultHandler onResult, const std::any&) {
  if (isShowing) {
    // A reward request during a show is answered with a failure at once, while an interstitial one
    // is ignored.
    if (adType == AdType::Reward) Invoke(onResult, false, false, adType);
    return;
  }
  if (!IsAdReady()) LoadAd();
  // The state of the new show is complete before the SDK is called, so a callback raised during
  // the call finds it.
  resultEvent = std::move(onResult);
  rewarded = false;
  isShowing = true;
  watchedTime = Clock().Now();
  CrossPromotionSdk::Show(adType);
}

void ZCrossPromotionFullScreenAds::OnDisplayClosed() {
  isShowing = false;
  const bool isInterstitial = adType == AdType::Interstitial;
  // An interstitial passes true for both flags. A reward ad passes true and false if it has paid,
  // else false and true. The handler is taken out before it runs, so one close answers once and
  // the handler may start another show.
  Invoke(std::exchange(resultEvent, {}), isInterstitial || rewarded, isInterstitial || !rewarded, adType);
}

}  // namespace plosk
