#pragma once

#include "engine/scene.hpp"

namespace plosk {

enum class FadeState { None, FadeIn, FadeOut };

// Fades its node in and out; between fades out and in, the node is inactive. Serves the scene fade and the wait panel.
class FadePanel : public Component {
 public:
  FadePanel(float fadeInTime, float fadeOutTime) : fadeInTime(fadeInTime), fadeOutTime(fadeOutTime) {
    node.SetActive(false);
  }

  void FadeIn() {
    node.SetOpacity(0).SetActive(true);
    CurFadeState = FadeState::FadeIn;
  }
  // From wherever the fade-in has got to. Over at once if the panel is not showing.
  void FadeOut() { CurFadeState = node.IsActive() ? FadeState::FadeOut : FadeState::None; }

  FadeState CurFadeState = FadeState::None;

  void OnUpdate() override {
    if (CurFadeState == FadeState::None) return;
    const bool rising = CurFadeState == FadeState::FadeIn;
    node.SetOpacity(Clamp01(node.Opacity() + Time().delta / (rising ? fadeInTime : -fadeOutTime)));
    if (node.Opacity() != (rising ? 1 : 0)) return;
    CurFadeState = FadeState::None;
    node.SetActive(rising);
  }

 private:
  const float fadeInTime;
  const float fadeOutTime;
};

}  // namespace plosk
