#include "shell/ui/ui_overlay_effect_manager.hpp"

#include "shell/layers.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {
namespace {

constexpr float kFireworksTime = 3.2f;
constexpr float kBetweenShells = .22f;
constexpr Vec2 kShells[] = {{-170, 250}, {180, 320}, {0, 120}, {-190, -60}, {200, 20}, {-20, 380}};

}  // namespace

UIOverlayEffectManager::UIOverlayEffectManager()
    : posParent(theme::Canvas(node, "OverlayEffects", Depth::kOverlayEffects)) {
  Reset();
}

void UIOverlayEffectManager::Reset() {
  StopRoutines();
  showObjCount = 0;
  posParent.SetActive(false).DestroyChildren();
}

void UIOverlayEffectManager::ShowEffectRibbonFireworks() {
  StartEffect();
  Node& fireworks = posParent.AddChild("RibbonFireworks");
  for (float delay = 0; const Vec2 at : kShells)
    theme::Confetti(fireworks, at, std::exchange(delay, delay + kBetweenShells));
  After(kFireworksTime, [this, &fireworks] {
    fireworks.Destroy();
    EndEffect();
  });
}

}  // namespace plosk
