#pragma once

#include <string>

#include "engine/scene.hpp"
#include "engine/scene/hold.hpp"

namespace plosk {

// A panel that comes and goes with clips of its node's Animator. They run on unscaled time, so also while paused.
class CPanel : public Component {
 public:
  void SetActive(bool a);
  static bool IsAnyClipRunning() { return uiAnimation.IsHeld(); }

  // Names of clips; empty for none.
  std::string show;
  std::string hide;

  void OnUpdate() final { TickClip(); }
  void OnDisabled() override { EndClip(); }

 protected:
  // The per-frame step. An override calls this first.
  virtual void TickClip();

 private:
  void BeginClip(const std::string& clip);
  void EndClip();

  static inline HoldCount uiAnimation;
  Hold counted;
  std::string currentClip;
  float clipTime = 0;
};

}  // namespace plosk
