#pragma once

#include <functional>
#include <string>

namespace plosk {

// What the device says about itself.
class IDeviceInfo {
 public:
  virtual ~IDeviceInfo() = default;
  virtual std::string UniqueIdentifier() = 0;
  virtual std::string OperatingSystem() const = 0;
  virtual std::string Model() const = 0;
  // Answers once, on a later frame.
  virtual void RequestAdvertisingId(std::function<void(const std::string& id, bool isTrackingEnabled)> onAnswer) = 0;
};

}  // namespace plosk
