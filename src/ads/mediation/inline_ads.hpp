#pragma once

#include "ads/mediation/mediated_ad.hpp"
#include "ads/sdk/game_event_manager.hpp"

namespace plosk {

// An ad that shares the screen with the game. It is loaded once, in up to four attempts, and then shown and hidden.
class InlineAds : public MediatedAd {
 public:
  using MediatedAd::MediatedAd;

  bool IsAdReady() const override { return isLoaded; }
  void LoadAd() override;
  void Close() override;
  DateTime GetWatchedTime() const override;

 private:
  void OnEvent(AdUnitEvent event) override;
  void Present() override;
  virtual void OnVisibilityChanged(bool /*visible*/) {}

  bool isLoaded = false;
};

class AppLovinMaxBannerAds : public InlineAds {
 public:
  AppLovinMaxBannerAds(IAdMediation& sdk, IRoutineHost& routineHost, IGameEventManager& events)
      : InlineAds(sdk, routineHost), events(events) {}

 private:
  void OnVisibilityChanged(bool visible) override;

  IGameEventManager& events;
};

// The event data that says where a medium rectangle goes.
struct AdMRECData {
  float X = 0;
  float Y = 0;
};

class AppLovinMaxMRECAds : public InlineAds {
 public:
  using InlineAds::InlineAds;
  void Show(AdResultHandler onResult, const std::any& eventData) override;
};

}  // namespace plosk
