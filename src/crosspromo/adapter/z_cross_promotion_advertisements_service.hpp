#pragma once

#include <map>

#include "ads/sdk/game_event_manager.hpp"
#include "ads/sdk/routine_host.hpp"
#include "ads/service/advertisements_service.hpp"

namespace plosk {

// Makes the cross-promotion SDK one network of the ad layer. A show that the SDK declines is not answered here: the
// combined service hears the SDK's fallback event itself.
class ZCrossPromotionAdvertisementsService : public IAdvertisementsService, public Object {
 public:
  ZCrossPromotionAdvertisementsService(std::string sdkKey, bool debugMode, std::string userId, IRoutineHost& host,
                                       IGameEventManager& events);

  void Initialize() override;
  bool IsAvailable() const override;
  bool IsAdReady(AdType adType) const override { return Find(adType) && Find(adType)->IsAdReady(); }
  void Register(AdType adType, const std::string& adUnit) override;
  void Show(AdType adType, AdResultHandler onResult, Action onFallback, const std::any& eventData) override;
  void LoadAd(AdType adType) override;
  void CloseAds(AdType adType) override;
  bool IsAdsShowing(AdType adType) const override { return Find(adType) && Find(adType)->IsShowing(); }
  BannerRect GetBannerSize() const override;
  DateTime GetWatchedTime(AdType adType) const override;

 private:
  IAdvertisement* Find(AdType adType) const { return adsTable.contains(adType) ? adsTable.at(adType).get() : nullptr; }

  const std::string sdkKey;
  const bool debugMode;
  const std::string userId;
  IRoutineHost& host;
  IGameEventManager& events;
  std::map<AdType, std::unique_ptr<IAdvertisement>> adsTable;
};

// Makes the promotion the first network of the ad facade, which starts it with the others.
void RegisterHouseNetwork();

}  // namespace plosk
