#pragma once

#include <string>

#include "platform/ad_type.hpp"

namespace plosk {

// The ids by which the mediation service knows this build and its ads.
struct AdNetworkData {
  // Empty for a format without a unit.
  std::string UnitOf(AdType adType) const;

  std::string sdkKey;
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  std::string bannerAdUnitId;
  std::string mRectAdUnitId;
};

struct VGMaxSdkSettings {
  // The group of the settings that holds the ids.
  static constexpr std::string_view FILE_NAME = "MaxSdkSettings";
  static AdNetworkData GetAdData();
};

}  // namespace plosk
