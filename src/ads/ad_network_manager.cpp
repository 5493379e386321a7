#include "ads/ad_network_manager.hpp"

#include "ads/attribution/adjust_log_event.hpp"
#include "ads/mediation/ad_network_aps.hpp"
#include "ads/mediation/ad_network_pubmatic.hpp"
#include "ads/mediation/app_lovin_max_ads_service.hpp"
#include "ads/mediation/vg_max_sdk_settings.hpp"
#include "ads/service/combined_advertisements_service.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/services/preferences.hpp"
#include "platform/platform.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/texts/localizing_string_manager.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {

namespace {

constexpr std::string_view kNoAdsKey = "NoAds";
constexpr int kCrossPromotionWeight = 2;
constexpr int kMediationWeight = 1;
// From here on, non-payers of the selected countries are due an interstitial after a single win.
constexpr int kFrequentAdsLevel = 100;

bool IsFrequentAdCountry(std::string_view country) { return country == "IN" || country == "ID" || country == "PH"; }

}  // namespace

struct AdNetworkManager::Networks {
  IAdMediation& sdk = Platform::Get<IAdMediation>();
  GameEventManager events;
  std::unique_ptr<IAdvertisementsService> house = houseNetwork ? houseNetwork(events) : nullptr;
  AppLovinMaxAdsService mediation{sdk, RoutineHost::Instance(), events};
  AdNetworkPubmatic pubMatic;
  AdNetworkAPS aps{sdk, Platform::Get<IHeaderBidder>()};
  CombinedAdvertisementsService combined;
};

AdNetworkManager::AdNetworkManager() : NoAds(Prefs().GetInt(kNoAdsKey) != 0) {}
AdNetworkManager::~AdNetworkManager() = default;

void AdNetworkManager::AdNetworkInit() {
  if (networks) return;
  adCheckTime = Time().unscaledNow;
  LogInfo("AdNetworkInit: NoAds: {}", NoAds);
  SetService();
  networks->combined.Initialize();

  const AdNetworkData units = VGMaxSdkSettings::GetAdData();
  constexpr std::array kFormats{AdType::Banner, AdType::Interstitial, AdType::Reward};
  networks->pubMatic.Initialize();
  for (const AdType format : kFormats) networks->pubMatic.RegisterAdUnit(format, units.UnitOf(format));
  networks->aps.Initialize();
  networks->aps.RequestBanner();
  networks->aps.RequestInterstitial();
  networks->aps.RequestRewardedVideo();
  networks->aps.RequestVideoInterstitial();
  for (const AdType format : kFormats) networks->combined.Register(format, units.UnitOf(format));
}

void AdNetworkManager::SetService() {
  networks = std::make_unique<Networks>();
  const auto add = [this](int weight, IAdvertisementsService& network) {
    network.OnInitializedEvent.Connect(*this, &AdNetworkManager::OnNetworkReady);
    networks->combined.AddService(weight, network);
  };
  if (networks->house) add(kCrossPromotionWeight, *networks->house);
  add(kMediationWeight, networks->mediation);
}

void AdNetworkManager::OnNetworkReady() {
  if (isBannerWanted && !networks->combined.IsAdsShowing(AdType::Banner)) ShowBanner();
}

void AdNetworkManager::ShowBanner() {
  isBannerWanted = true;
  if (networks && !NoAds && !isFullScreenShowing) networks->combined.Show(AdType::Banner, {});
}

void AdNetworkManager::HideBanner() {
  isBannerWanted = false;
  if (networks) networks->combined.CloseAds(AdType::Banner);
}

void AdNetworkManager::SetNoAds() {
  NoAds = true;
  Prefs().SetInt(kNoAdsKey, 1);
  Prefs().Save();
}

void AdNetworkManager::ResetAdTime() {
  adCheckTime = Time().unscaledNow;
  GameClearedCountForAD = 0;
}

bool AdNetworkManager::ShowInterstitialAdOrRewardAd(AdAccessedBy /*adAccessedBy*/, bool force) {
  if (NoAds) return false;
  const auto& player = PlayerDataManager::Instance();
  auto& options = ServerDataTable::Instance();
  if (IsFrequentAdCountry(player.countryCode) && player.CurrentLevelNo >= kFrequentAdsLevel && !player.IsPayUser()) {
    options.InterstitalGameClearCount = 1;
  }
  const bool isDue = GameClearedCountForAD >= options.InterstitalGameClearCount ||
                     Time().unscaledNow - adCheckTime >= options.InterstitialGamePlayTime;
  if (!force && !isDue) return false;
  Show(AdType::Interstitial);
  return true;
}

void AdNetworkManager::ShowInterstitalAd() {
  if (!NoAds) Show(AdType::Interstitial);
}

void AdNetworkManager::Show(AdType adType, ResultHandler resultCallback, std::any adEventData) {
  if (!networks) {
    if (adType == AdType::Reward) TellNoVideo();
    return Invoke(resultCallback, false);
  }
  if (IsFullScreen(adType)) {
    if (isFullScreenShowing) return LogWarning("Trying to close a wrong method.");
    BeforeShowFullScreenAd();
  }
  const auto answer = [this, resultCallback = std::move(resultCallback)](bool success, bool cancelled, AdType type) {
    // Before the caller's handler, which may start the next ad.
    if (IsFullScreen(type)) AfterShowFullScreenAd(type);
    Invoke(resultCallback, success);
    // Neither watched nor closed early: no network had a video to give.
    if (type == AdType::Reward && !success && !cancelled) TellNoVideo();
  };
  networks->combined.Show(adType, Bind(*this, answer), std::move(adEventData));
  if (adType == AdType::Reward) Start(WaitForVideo());
}

// The networks may take seconds to find a video, with the banner away and the game silent: the wait indicator says
// that something is coming, and keeps the taps from the screen behind until the answer. A video that is at hand comes
// up without it, and one that comes later lies over it.
Routine AdNetworkManager::WaitForVideo() {
  constexpr double kGraceSeconds = .3;
  co_await UnscaledSeconds(kGraceSeconds);
  if (!isFullScreenShowing) co_return;
  UIManager& ui = UIManager::Instance();
  ui.ShowLoading();
  co_await While([this] { return isFullScreenShowing; });
  ui.HideLoading();
}

// Otherwise a tap on a button that promises a video would end in silence.
void AdNetworkManager::TellNoVideo() {
  PopupManager::Instance().OpenCommonPopup(PopupType::PopupCommonInfo, Localized("COMMON_NOTICE"),
                                           Localized("AD_NO_VIDEO"),
                                           {.enableBackCloseButton = true, .enableOverlapPopup = true});
}

void AdNetworkManager::BeforeShowFullScreenAd() {
  isFullScreenShowing = true;
  networks->combined.CloseAds(AdType::Banner);
  Audio().SetMusicVolume(0);
  Audio().StopEffects();
  Audio().SetEffectsEnabled(false);
}

void AdNetworkManager::AfterShowFullScreenAd(AdType adType) {
  const AdjustEventTokens tokens = AdjustLogEvent::Token();
  AdjustLogEvent::LogEvent(adType == AdType::Reward ? tokens.RewardAdImpression : tokens.InterstitialAdImpression);
  isFullScreenShowing = false;
  // Unasked for in a level, it would lie over the boosters and the way out until the level's end.
  if (isBannerWanted || SceneControlManager::Instance().CurrentSceneType != SceneType::Game) ShowBanner();
  PlayerDataManager::Instance().ApplySoundOptions();
}

}  // namespace plosk
