#pragma once

#include <map>
#include <memory>

#include "ads/mediation/mediated_ad.hpp"
#include "ads/sdk/game_event_manager.hpp"

namespace plosk {

// The mediation service as one ad network, with an object for each registered format.
class AppLovinMaxAdsService : public IAdvertisementsService, public Object {
 public:
  AppLovinMaxAdsService(IAdMediation& sdk, IRoutineHost& routineHost, IGameEventManager& events)
      : sdk(sdk), routineHost(routineHost), events(events) {}

  void Initialize() override;
  bool IsAvailable() const override { return sdk.IsInitialized(); }
  bool IsAdReady(AdType adType) const override;
  void Register(AdType adType, const std::string& adUnit) override;
  // A request for a format that is still running gets no answer.
  void Show(AdType adType, AdResultHandler onResult, Action onFallback, const std::any& eventData) override;
  void LoadAd(AdType adType) override;
  void CloseAds(AdType adType) override;
  bool IsAdsShowing(AdType adType) const override;
  BannerRect GetBannerSize() const override;
  DateTime GetWatchedTime(AdType adType) const override;

 private:
  std::unique_ptr<MediatedAd> Make(AdType adType) const;
  MediatedAd* Find(AdType adType) const;

  IAdMediation& sdk;
  IRoutineHost& routineHost;
  IGameEventManager& events;
  std::map<AdType, std::unique_ptr<MediatedAd>> adsTable;
};

}  // namespace plosk
