#pragma once

#include <any>
#include <functional>
#include <memory>

#include "platform/ad_type.hpp"
#include "playerdata/words/ad_accessed_by.hpp"
#include "shell/mono_singleton.hpp"

namespace plosk {

class IAdvertisementsService;
class IGameEventManager;

// The game's one way to ads: the banner, rewarded ads, and interstitials under the pacing rule. The game is silent and
// the banner is away while a full-screen ad is under way.
class AdNetworkManager : public MonoSingleton<AdNetworkManager> {
 public:
  using ResultHandler = std::function<void(bool success)>;

  AdNetworkManager();
  ~AdNetworkManager() override;

  // Starts the networks, once. Until then no banner shows and every full-screen request fails at once.
  void AdNetworkInit();

  // A banner that is asked for too early appears as soon as a network is ready.
  void ShowBanner();
  void HideBanner();
  void DestoryBanner() { HideBanner(); }

  // The handler hears once whether the reward was earned, perhaps before this returns. Bind it to its owner. When
  // there was no video to show, the player is told so.
  void ShowRewardAVIAd(ResultHandler closeHandler) { Show(AdType::Reward, std::move(closeHandler)); }
  // Shows an interstitial if one is due, or `force` is set, and says whether it asked for one.
  bool ShowInterstitialAdOrRewardAd(AdAccessedBy adAccessedBy, bool force = false);
  void ShowInterstitalAd();
  // A full-screen request made while another is unanswered is dropped, without an answer.
  void Show(AdType adType, ResultHandler resultCallback = {}, std::any adEventData = {});
  // From a full-screen request until its answer.
  bool IsFullScreenShowing() const { return isFullScreenShowing; }

  // Grants the ads-free state for good. The caller takes the banner down.
  void SetNoAds();
  // Starts the pacing afresh; a purchase earns this.
  void ResetAdTime();

  // No banners and no interstitials. Rewarded ads stay.
  bool NoAds = false;
  int GameClearedCountForAD = 0;

  // Makes the first of the networks, the house promotion's, on the bus that the networks share. The promotion sets it
  // at start; without it the mediation is the only network.
  static inline std::function<std::unique_ptr<IAdvertisementsService>(IGameEventManager&)> houseNetwork;

 private:
  struct Networks;

  void SetService();
  void OnNetworkReady();
  void TellNoVideo();
  Routine WaitForVideo();
  void BeforeShowFullScreenAd();
  void AfterShowFullScreenAd(AdType adType);

  // Null until the start.
  std::unique_ptr<Networks> networks;
  double adCheckTime = 0;
  bool isBannerWanted = false;
  bool isFullScreenShowing = false;
};

}  // namespace plosk
