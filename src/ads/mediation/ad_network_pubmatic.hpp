#pragma once

#include <map>
#include <string>

#include "platform/ad_type.hpp"

namespace plosk {

// Introduces the game to the bidder that works from inside the mediation service.
class AdNetworkPubmatic {
 public:
  void Initialize();
  void RegisterAdUnit(AdType adType, const std::string& adUnit) { adUnitTable[adType] = adUnit; }

 private:
  std::map<AdType, std::string> adUnitTable;
};

}  // namespace plosk
