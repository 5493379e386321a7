#pragma once

#include "ads/mediation/mediated_ad.hpp"
#include "engine/services/wall_clock.hpp"

namespace plosk {

// An ad that covers the game. Each showing needs a load of its own, which gets three attempts.
class FullScreenAds : public MediatedAd {
 public:
  using MediatedAd::MediatedAd;

  bool IsAdReady() const override { return sdk.IsReady(adUnitId); }
  void LoadAd() override;
  // Only the player can.
  void Close() override { LogError("Trying to close a wrong method."); }
  DateTime GetWatchedTime() const override { return watchedTime; }

 protected:
  // Ends the request whose ad is on screen. A later one that still waits for its load is left alone.
  void Finish(bool success, bool cancelled);

 private:
  void OnEvent(AdUnitEvent event) override;
  void Present() override;
  void Retry();
  virtual void OnGone(bool wasDisplayed) = 0;

  DateTime watchedTime = Clock().Now();
};

class AppLovinMaxInterstitialAds : public FullScreenAds {
 public:
  using FullScreenAds::FullScreenAds;

 private:
  void OnGone(bool wasDisplayed) override;
};

// Succeeds as the reward arrives, which may be before the ad closes.
class AppLovinMaxRewardedAds : public FullScreenAds {
 public:
  using FullScreenAds::FullScreenAds;

 private:
  void OnGone(bool wasDisplayed) override;
};

}  // namespace plosk
