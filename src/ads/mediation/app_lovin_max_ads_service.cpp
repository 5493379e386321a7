/*
 * Routes ad requests to the object registered for their format. Register creates these objects and
 * keeps them in adsTable, and the other calls look them up through Find, with a harmless default
 * where a format has none. Until the service is initialized, Show takes its fallback path even for
 * registered formats.
 */
#include "ads/mediation/app_lovin_max_ads_service.hpp"

#include "ads/mediation/full_screen_ads.hpp"
#include "ads/mediation/inline_ads.hpp"
#include "ads/mediation/vg_max_sdk_settings.hpp"
#include "shell/util/device_detecting_utils.hpp"

namespace plosk {

void AppLovinMaxAdsService::Initialize() {
  // Connected before the service is started, so an immediate signal is not missed. Clearing the
  // listeners makes them run once, even if the service signals again.
  sdk.onInitialized.Connect(*this, [this] {
    OnInitializedEvent.Emit();
    OnInitializedEvent.Clear();
  });
  sdk.Initialize(VGMaxSdkSettings::GetAdData().sdkKey);
}

std::unique_ptr<MediatedAd> AppLovinMaxAdsService::Make(AdType adType) const {
  switch (adType) {
    case AdType::Interstitial: return std::make_unique<AppLovinMaxInterstitialAds>(sdk, routineHost);
    case AdType::Reward: return std::make_unique<AppLovinMaxRewardedAds>(sdk, routineHost);
    case AdType::Banner: return std::make_unique<AppLovinMaxBannerAds>(sdk, routineHost, events);
    case AdType::MREC: return std::make_unique<AppLovinMaxMRECAds>(sdk, routineHost);
    default: return nullptr;
  }
}

MediatedAd* AppLovinMaxAdsService::Find(AdType adType) const {
  return adsTable.contains(adType) ? adsTable.at(adType).get() : nullptr;
}

void AppLovinMaxAdsService::Register(AdType adType, const std::string& adUnit) {
  // The first unit registered for a format stays; a later one is ignored without a message, as is
  // an empty one.
  if (adUnit.empty() || Find(adType)) return;
  std::unique_ptr<MediatedAd> ad = Make(adType);
  if (!ad) return LogError("There is no type for {}!\nadUnit : {}", ToInt(adType), adUnit);
  (adsTable[adType] = std::move(ad))->Initialize(adType, adUnit);
}

void AppLovinMaxAdsService::Show(AdType adType, AdResultHandler onResult, Action onFallback,
                                 const std::any& eventData) {
  if (MediatedAd* ad = Find(adType); ad && IsAvailable()) return ad->Show(std::move(onResult), eventData);
  // Reached with onResult intact, since it is moved only on the path above. A fallback takes over
  // the request and onResult is not called here; without one, the caller is told of a failure that
  // was not a cancellation.
  onFallback ? onFallback() : Invoke(onResult, false, false, adType);
}

void AppLovinMaxAdsService::LoadAd(AdType adType) {
  if (MediatedAd* ad = Find(adType)) ad->LoadAd();
}

void AppLovinMaxAdsService::CloseAds(AdType adType) {
  // A full-screen ad that is running only logs an error here, because its Close does nothing else.
  if (MediatedAd* ad = Find(adType); ad && ad->IsRunning()) ad->Close();
}

bool AppLovinMaxAdsService::IsAdReady(AdType adType) const { return Find(adType) && Find(adType)->IsAdReady(); }

bool AppLovinMaxAdsService::IsAdsShowing(AdType adType) const { return Find(adType) && Find(adType)->IsShowing(); }

BannerRect AppLovinMaxAdsService::GetBannerSize() const {
  // Also ensures that the lookup below finds a banner.
  if (!IsAdsShowing(AdType::Banner)) return {};
  const auto [corner, size] = sdk.GetBannerLayout(Find(AdType::Banner)->AdUnitId());
  // The vertical position changes sign, so 50 becomes -50. The height comes from the adaptive
  // banner height times the scale, not from the layout's size.
  return {corner.x, -corner.y, size.x, DeviceDetectingUtils::BannerScale() * sdk.GetAdaptiveBannerHeight()};
}

DateTime AppLovinMaxAdsService::GetWatchedTime(AdType adType) const {
  // A format without an object counts as watched just now.
  return Find(adType) ? Find(adType)->GetWatchedTime() : Clock().Now();
}

}  // namespace plosk
