/*
 * Moves one ad unit through loading, showing and reloading. Present shows a loaded ad only if a
 * request is waiting; once the ad is gone, OnGone answers the request and loads the next.
 * isLoading keeps loads from overlapping, and isShowing lets Finish answer only once.
 */
#include "ads/mediation/full_screen_ads.hpp"

namespace plosk {

namespace {

constexpr int kAttempts = 3;
constexpr double kRetrySeconds = 2;

}  // namespace

void FullScreenAds::LoadAd() {
  if (std::exchange(isLoading, true)) return;
  ++retryAttempt;
  sdk.Load(adType, adUnitId);
}

void FullScreenAds::Retry() {
  // Stays set through the wait, so LoadAd cannot start a second load meanwhile.
  isLoading = true;
  ++retryAttempt;
  routineHost.CallAfter(kRetrySeconds, Bind(*this, [this] { sdk.Load(adType, adUnitId); }));
}

void FullScreenAds::OnEvent(AdUnitEvent event) {
  switch (event) {
    case AdUnitEvent::Loaded:
      isLoading = false;
      retryAttempt = 0;
      return Present();
    // LoadAd counts as attempt 1 and the retries as 2 and 3, so the third failure gives up.
    case AdUnitEvent::LoadFailed: return retryAttempt < kAttempts ? Retry() : GiveUp();
    case AdUnitEvent::RewardReceived: return Finish(true, false);
    case AdUnitEvent::Hidden:
    case AdUnitEvent::DisplayFailed: return OnGone(event == AdUnitEvent::Hidden);
  }
}

void FullScreenAds::Present() {
  if (!isRunning || isShowing) return;
  isShowing = true;
  watchedTime = Clock().Now();
  sdk.Show(adUnitId);
}

void FullScreenAds::Finish(bool success, bool cancelled) {
  if (!isShowing) return;
  // Cleared before the answer, so the hidden event that follows a reward does not answer again.
  isRunning = isShowing = false;
  Answer(success, cancelled);
}

void AppLovinMaxInterstitialAds::OnGone(bool wasDisplayed) {
  Finish(wasDisplayed, wasDisplayed);
  LoadAd();
}

void AppLovinMaxRewardedAds::OnGone(bool wasDisplayed) {
  Finish(false, wasDisplayed);
  routineHost.CallAfter(0, Bind(*this, &FullScreenAds::LoadAd));
}

}  // namespace plosk
