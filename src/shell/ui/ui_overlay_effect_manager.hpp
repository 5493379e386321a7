#pragma once

#include "shell/mono_singleton.hpp"

namespace plosk {

// Effects that play over everything, popups included.
class UIOverlayEffectManager : public MonoSingleton<UIOverlayEffectManager> {
 public:
  UIOverlayEffectManager();

  // Bursts of confetti from around `framed` and behind it, so that they frame what they celebrate rather than hide it.
  void ShowEffectRibbonFireworks(Node& framed);
  // The layer shows for as long as any effect does.
  void StartEffect() { posParent.SetActive(++showObjCount > 0); }
  void EndEffect() { posParent.SetActive(--showObjCount > 0); }
  void Reset();

 private:
  Node& posParent;
  int showObjCount = 0;
};

}  // namespace plosk
