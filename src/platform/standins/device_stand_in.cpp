#include "platform/standins/device_stand_in.hpp"

#include <random>

#include "engine/services/preferences.hpp"

namespace plosk {

std::string DeviceStandIn::UniqueIdentifier() {
  constexpr std::string_view kKey = "StandInDeviceIdentifier";
  if (!Prefs().HasKey(kKey)) {
    std::random_device entropy;
    Prefs().SetString(kKey, fmt::format("{:08x}{:08x}", entropy(), entropy()));
    Prefs().Save();
  }
  return Prefs().GetString(kKey);
}

void DeviceStandIn::RequestAdvertisingId(std::function<void(const std::string&, bool)> onAnswer) {
  // The blank id, which a phone gives when its owner has opted out.
  After(0, [onAnswer] { Invoke(onAnswer, "00000000-0000-0000-0000-000000000000", false); });
}

}  // namespace plosk
