#pragma once

#include "engine/scene.hpp"

namespace plosk {

// A tween kept as a component: it plays while it is enabled and disables itself at its end.
class Tweener : public Component {
 public:
  void ResetToBeginning() {
    elapsed = 0;
    Sample(0);
  }

  float duration = 1;
  float delay = 0;

  void OnUpdate() override {
    elapsed += Time().delta;
    if (elapsed < delay) return;
    const float factor = duration > 0 ? Clamp01((elapsed - delay) / duration) : 1;
    Sample(factor);
    if (factor == 1) SetEnabled(false);
  }

 protected:
  virtual void Sample(float factor) = 0;

 private:
  float elapsed = 0;
};

// Plays the tweener on its node again every `delay` seconds.
class TweenLoopAnimation : public Component {
 public:
  float delay = 1;

  void OnStart() override { Start(Repeat(node.Get<Tweener>())); }

 private:
  Routine Repeat(Ref<Tweener> tweener) {
    for (co_await Seconds(delay); tweener; co_await Seconds(delay)) {
      tweener->ResetToBeginning();
      tweener->SetEnabled(true);
    }
  }
};

}  // namespace plosk
