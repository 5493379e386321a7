#pragma once

#include "engine/scene.hpp"
#include "platform/device_info.hpp"

namespace plosk {

// A made-up phone. Its identifier belongs to the profile and tells nothing about the real machine.
class DeviceStandIn : public Component, public IDeviceInfo {
 public:
  std::string UniqueIdentifier() override;
  std::string OperatingSystem() const override { return "Android (stand-in)"; }
  std::string Model() const override { return "Desktop"; }
  void RequestAdvertisingId(std::function<void(const std::string&, bool)> onAnswer) override;
};

}  // namespace plosk
