/*
 * Turns calls of the ad layer into calls on one object per ad type, kept in adsTable and built by
 * Register. Initialize starts the SDK with the values given at construction, and the SDK's
 * initialized event is passed on as this service's own. Calls for a type that was not registered
 * do no harm: Show turns to the fallback, and loading and closing do nothing.
 */
#include "crosspromo/adapter/z_cross_promotion_advertisements_service.hpp"

#include "ads/ad_network_manager.hpp"
#include "crosspromo/adapter/z_cross_promotion_ads.hpp"
#include "crosspromo/sdk/cross_promotion_config.hpp"
#include "crosspromo/sdk/cross_promotion_sdk.hpp"
#include "engine/services/wall_clock.hpp"
#include "platform/device_info.hpp"
#include "platform/platform.hpp"
#include "shell/util/device_detecting_utils.hpp"

namespace plosk {

ZCrossPromotionAdvertisementsService::ZCrossPromotionAdvertisementsService(std::string sdkKey, bool debugMode,
                                                                           std::string userId, IRoutineHost& host,
                                                                           IGameEventManager& events)
    : sdkKey(std::move(sdkKey)), debugMode(debugMode), userId(std::move(userId)), host(host), events(events) {
  // Connected at construction, before Initialize can be called, so an early answer of the SDK is
  // not missed.
  CrossPromotionCallbacks::Shared().OnInitializedEvent.Connect(*this, [this] { OnInitializedEvent.Emit(); });
}

void ZCrossPromotionAdvertisementsService::Initialize() { CrossPromotionSdk::Initialize(sdkKey, debugMode, userId); }

bool ZCrossPromotionAdvertisementsService::IsAvailable() const { return CrossPromotionSdk::IsInitialized(); }

// The ad unit is ignored. A second call for a type keeps the first object, and with it its load
// state.
void ZCrossPromotionAdvertisementsService::Register(AdType adType, const std::string&) {
  if (adType == AdType::None || Find(adType)) return;
  if (adType == AdType::Banner) {
    adsTable[adType] = std::make_unique<ZCrossPromotionBannerAds>(host, events);
  } else if (IsFullScreen(adType)) {
    adsTable[adType] = std::make_unique<ZCrossPromotionFullScreenAds>(host);
  } else {
    return LogError("There is no type for {}!", NameOf(adType));
  }
  Find(adType)->Initialize(adType, {});
}

void ZCrossPromotionAdvertisementsService::Show(AdType adType, AdResultHandler onResult, Action onFallback,
                                                const std::any& eventData) {
  if (IsAvailable() && Find(adType)) return Find(adType)->Show(std::move(onResult), eventData);
  // With a fallback, onResult is dropped without being called; without one, it hears (false,
  // false, adType).
  onFallback ? Invoke(onFallback) : Invoke(onResult, false, false, adType);
}

void ZCrossPromotionAdvertisementsService::LoadAd(AdType adType) {
  if (IAdvertisement* ad = Find(adType)) ad->LoadAd();
}

void ZCrossPromotionAdvertisementsService::CloseAds(AdType adType) {
  if (IAdvertisement* ad = Find(adType); ad && ad->IsRunning()) ad->Close();
}

BannerRect ZCrossPromotionAdvertisementsService::GetBannerSize() const {
  const Vec2 standard = DeviceDetectingUtils::StandardBannerSize();
  // On a screen 1280 high, a scaled height of 100 gives y = 100 - 640 = -540.
  const float height = DeviceDetectingUtils::BannerScale() * standard.y;
  return {.y = height - Screen().Size().y / 2, .width = standard.x, .height = height};
}

DateTime ZCrossPromotionAdvertisementsService::GetWatchedTime(AdType adType) const {
  return Find(adType) ? Find(adType)->GetWatchedTime() : Clock().Now();
}

void RegisterHouseNetwork() {
  // The key, the device's identifier and the routine host are read when the factory runs, not when
  // it is registered here.
  AdNetworkManager::houseNetwork = [](IGameEventManager& events) {
    return std::make_unique<ZCrossPromotionAdvertisementsService>(CrossPromotionConfig::GetKey(), /*debugMode=*/false,
                                                                  Platform::Get<IDeviceInfo>().UniqueIdentifier(),
                                                                  RoutineHost::Instance(), events);
  };
}

}  // namespace plosk
