/*
 * Reads the mediation ids from the settings and picks the ad unit id for a format.
 */
#include "ads/mediation/vg_max_sdk_settings.hpp"

#include <fmt/format.h>

#include "engine/services/settings.hpp"

namespace plosk {

std::string AdNetworkData::UnitOf(AdType adType) const {
  switch (adType) {
    case AdType::Interstitial: return interstitialAdUnitId;
    case AdType::Reward: return rewardedAdUnitId;
    case AdType::Banner: return bannerAdUnitId;
    case AdType::MREC: return mRectAdUnitId;
    default: return {};
  }
}

AdNetworkData VGMaxSdkSettings::GetAdData() {
  // The key is group and name joined by a dot, as in "MaxSdkSettings.sdkKey".
  const auto id = [](std::string_view name) { return Settings().String(fmt::format("{}.{}", FILE_NAME, name)); };
  // Filled by position, so the order must match the fields of AdNetworkData.
  return {id("sdkKey"), id("interstitialAdUnitId"), id("rewardedAdUnitId"), id("bannerAdUnitId"), id("mRectAdUnitId")};
}

}  // namespace plosk
