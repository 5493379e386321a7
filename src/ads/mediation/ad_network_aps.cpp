/*
 * Puts a bid in front of mediation loads. Banners go to Bid at each request, while full-screen
 * formats pass through BidOnce, which remembers their slots in slotsBidOn. A failed bid still
 * leads to a load, with the error attached in place of the bid.
 */
#include "ads/mediation/ad_network_aps.hpp"

#include "ads/mediation/vg_max_sdk_settings.hpp"
#include "engine/services/settings.hpp"
#include "shell/util/device_detecting_utils.hpp"

namespace plosk {

namespace {

std::string Id(const std::string& name) { return Settings().String("bidding." + name); }

BidRequest VideoRequest(const std::string& slot) { return {BidRequest::Kind::Video, Id(slot), 320, 480}; }

}  // namespace

void AdNetworkAPS::Initialize() { bidder.Initialize(Id("appID")); }

void AdNetworkAPS::RequestBanner() {
  const glm::ivec2 size = DeviceDetectingUtils::StandardBannerSize();
  Bid(AdType::Banner, {BidRequest::Kind::Banner, Id("bannerID"), size.x, size.y});
}

void AdNetworkAPS::RequestInterstitial() {
  BidOnce(AdType::Interstitial, {BidRequest::Kind::Interstitial, Id("interstitialID")});
}

void AdNetworkAPS::RequestVideoInterstitial() { BidOnce(AdType::Interstitial, VideoRequest("interstitialVideoID")); }

void AdNetworkAPS::RequestRewardedVideo() { BidOnce(AdType::Reward, VideoRequest("rewardID")); }

void AdNetworkAPS::BidOnce(AdType adType, const BidRequest& request) {
  // The insertion succeeds only for a slot not seen before. The slot is recorded before the bidder
  // answers, so a failed bid is not repeated either. An empty slot id is never bid on and goes
  // straight to the load.
  if (!request.slotId.empty() && slotsBidOn.insert(request.slotId).second) return Bid(adType, request);
  mediation.Load(adType, VGMaxSdkSettings::GetAdData().UnitOf(adType));
}

void AdNetworkAPS::Bid(AdType adType, const BidRequest& request) {
  const auto handOn = [this, adType](bool success, const std::string& answer) {
    const std::string unit = VGMaxSdkSettings::GetAdData().UnitOf(adType);
    // Set before the load starts, so that the load can take the bid into account.
    mediation.SetLocalExtraParameter(unit, success ? "amazon_ad_response" : "amazon_ad_error", answer);
    mediation.Load(adType, unit);
    if (adType == AdType::Banner) mediation.SetPlacement(unit, "MY_BANNER_PLACEMENT");
  };
  bidder.RequestBid(request, Bind(*this, handOn));
}

}  // namespace plosk
