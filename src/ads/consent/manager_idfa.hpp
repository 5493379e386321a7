#pragma once

#include <functional>

#include "shell/mono_singleton.hpp"

namespace plosk {

// The step between the player and attribution. This platform has no tracking prompt, so it always agrees at once.
class ManagerIDFA : public MonoSingleton<ManagerIDFA> {
 public:
  // The lobby calls it at each set-up. Without a manager it answers all the same, but attribution does not start.
  static void ShowIDFA(std::function<void(bool agreed)> callBackResult = {});

 private:
  static void SetAdjust();
};

}  // namespace plosk
