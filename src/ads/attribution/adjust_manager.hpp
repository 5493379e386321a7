#pragma once

#include "platform/attribution.hpp"

namespace plosk {

// Starts the attribution service, against its sandbox or for real.
struct AdjustManager {
  static void InitAdJust_Dev(const std::string& appToken, const AttributionSecret& secret);
  static void InitAdJust_Release(const std::string& appToken, const AttributionSecret& secret);
};

}  // namespace plosk
