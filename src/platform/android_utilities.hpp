#pragma once

#include <string>

namespace plosk {

// Static methods of classes on the Android side.
class IAndroidUtilities {
 public:
  virtual ~IAndroidUtilities() = default;
  // Throws when there is no such method.
  virtual void CallStatic(std::string_view className, std::string_view method, const std::string& argument = {}) = 0;
};

}  // namespace plosk
