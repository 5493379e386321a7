#pragma once

#include "engine/scene.hpp"
#include "platform/android_utilities.hpp"
#include "platform/browser.hpp"

namespace plosk {

// The toast, the clipboard and the browser. A test or a driver run only records what it would have done.
class DesktopServices : public Component, public IAndroidUtilities, public IBrowser {
 public:
  void CallStatic(std::string_view className, std::string_view method, const std::string& argument) override;
  void OpenUrl(const std::string& address) override;
};

}  // namespace plosk
