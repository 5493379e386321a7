/*
 * Loads an ad once and from then on only shows and hides it. Each SDK event ends the load under
 * way: a loaded ad goes to Present, and a failure schedules another LoadAd or gives up. Later
 * requests find isLoaded set and skip the load.
 */
#include "ads/mediation/inline_ads.hpp"

#include "engine/services/wall_clock.hpp"

namespace plosk {

namespace {

constexpr int kRetries = 3;
constexpr double kSecondsPerRetry = 2;

}  // namespace

void InlineAds::LoadAd() {
  if (!isLoaded && !std::exchange(isLoading, true)) sdk.Load(adType, adUnitId);
}

void InlineAds::OnEvent(AdUnitEvent event) {
  isLoading = false;
  if (event == AdUnitEvent::Loaded) {
    retryAttempt = 0;
    isLoaded = true;
    Present();
  } else if (event == AdUnitEvent::LoadFailed && !isLoaded) {
    if (retryAttempt == kRetries) return GiveUp();
    // Failures one to three wait 2, 4 and 6 seconds; the fourth finds retryAttempt at 3 and gives
    // up.
    routineHost.CallAfter(kSecondsPerRetry * ++retryAttempt, Bind(*this, &InlineAds::LoadAd));
  }
}

void InlineAds::Present() {
  // A load can finish with no request waiting, as Initialize starts one itself.
  if (!isRunning) return sdk.Hide(adUnitId);
  // A further Loaded event for an ad already on screen must not fire the visibility hook again.
  if (std::exchange(isShowing, true)) return;
  sdk.Show(adUnitId);
  Answer(true, true);
  OnVisibilityChanged(true);
}

void InlineAds::Close() {
  isRunning = isShowing = false;
  sdk.Hide(adUnitId);
  OnVisibilityChanged(false);
}

DateTime InlineAds::GetWatchedTime() const { return Clock().Now(); }

void AppLovinMaxBannerAds::OnVisibilityChanged(bool visible) {
  visible ? events.Fire(ShowBannerEvent{}) : events.Fire(HideBannerEvent{});
}

void AppLovinMaxMRECAds::Show(AdResultHandler onResult, const std::any& eventData) {
  if (const auto* place = std::any_cast<AdMRECData>(&eventData)) sdk.SetPosition(adUnitId, {place->X, place->Y});
  InlineAds::Show(std::move(onResult), eventData);
}

}  // namespace plosk
