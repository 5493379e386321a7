#pragma once

#include "engine/scene.hpp"

namespace plosk {

// Draws the eye with a few quick wobbles and then a rest, for as long as it is enabled.
class UITweenScale : public Component {
 public:
  float duration = .05f;
  float delay = 1;
  int internalLoopCount = 2;
  bool loop = false;
  Vec2 scaleOrigin{1};
  Vec2 scaleDiff{.1f};

  void OnEnabled() override {
    Sequence wobbles(node);
    for (int i = 0; i < internalLoopCount; ++i) {
      for (const float side : {1.f, -1.f, 0.f}) wobbles.Append(node.ScaleTo(scaleOrigin + side * scaleDiff, duration));
      wobbles.Interval(2.5f * duration);
    }
    sequence = wobbles.Interval(delay).Loops(loop ? kForever : 1);
  }
  void OnDisabled() override { sequence.Kill(); }

 private:
  Tween sequence;
};

}  // namespace plosk
