#pragma once

#include "shell/mono_singleton.hpp"

namespace plosk {

// Celebrations that a popup plays around what it shows.
class UIOverlayEffectManager : public MonoSingleton<UIOverlayEffectManager> {
 public:
  // Bursts of confetti from around `framed` and behind it, so that they frame what they celebrate rather than hide it.
  void ShowEffectRibbonFireworks(Node& framed);
};

}  // namespace plosk
