#pragma once

#include "ads/sdk/game_event_manager.hpp"
#include "ads/sdk/routine_host.hpp"
#include "ads/service/advertisements_service.hpp"

namespace plosk {

// The house banner as one format of the ad layer. A failed load is tried again after 2, 4 and 6 seconds.
class ZCrossPromotionBannerAds : public IAdvertisement, public Object {
 public:
  ZCrossPromotionBannerAds(IRoutineHost& host, IGameEventManager& events) : host(host), events(events) {}

  void Initialize(AdType adType, const std::string& adUnit) override;
  void Show(AdResultHandler onResult, const std::any& eventData) override;
  bool IsAdReady() const override { return isLoaded; }
  void LoadAd() override;
  void Close() override;
  bool IsRunning() const override { return isShowing; }
  bool IsShowing() const override { return isShowing; }
  DateTime GetWatchedTime() const override;

 private:
  void OnLoadFailed();

  IRoutineHost& host;
  IGameEventManager& events;
  int retryAttempt = 0;
  bool isLoaded = false;
  // Stays set after a success: from then on the SDK refreshes the banner by itself.
  bool isLoading = false;
  bool isShowing = false;
};

// House interstitials or rewarded ads. A load is tried three times, two seconds apart.
class ZCrossPromotionFullScreenAds : public IAdvertisement, public Object {
 public:
  explicit ZCrossPromotionFullScreenAds(IRoutineHost& host) : host(host) {}

  void Initialize(AdType type, const std::string& adUnit) override;
  void Show(AdResultHandler onResult, const std::any& eventData) override;
  bool IsAdReady() const override;
  void LoadAd() override;
  void Close() override { LogWarning("Trying to close a wrong method."); }
  // The SDK shows or declines at once, so no request ever waits for its ad.
  bool IsRunning() const override { return isShowing; }
  bool IsShowing() const override { return isShowing; }
  DateTime GetWatchedTime() const override { return watchedTime; }

 private:
  void OnLoadFailed();
  void OnDisplayClosed();

  IRoutineHost& host;
  AdType adType = AdType::None;
  int retryAttempt = 0;
  bool isLoading = false;
  bool isShowing = false;
  bool rewarded = false;
  DateTime watchedTime;
  AdResultHandler resultEvent;
};

}  // namespace plosk
