#include "shell/ui/ui_overlay_effect_manager.hpp"

#include "shell/theme/theme.hpp"

namespace plosk {
namespace {

constexpr float kFireworksTime = 3.2f;
constexpr float kBetweenShells = .22f;

// Where a shell bursts, as a share of the way across the framed box from its middle, and which way it flies.
struct Shell {
  Vec2 at;
  Vec2 toward;
};
constexpr Shell kShells[] = {{{-1, 1}, {100, 170}},      {{1, 1}, {10, 80}},       {{-.45f, 1.15f}, {80, 150}},
                             {{.45f, 1.15f}, {30, 100}}, {{-1, -.6f}, {160, 250}}, {{1, -.6f}, {290, 380}},
                             {{-.5f, -1}, {200, 290}},   {{.5f, -1}, {250, 340}}};

}  // namespace

void UIOverlayEffectManager::ShowEffectRibbonFireworks(Node& framed) {
  Node& fireworks = framed.Parent()->AddChild("RibbonFireworks", framed.LocalPosition());
  fireworks.SetSiblingIndex(framed.SiblingIndex());
  const Rect box = framed.LocalRect();
  for (float delay = 0; const auto& [at, toward] : kShells)
    theme::Confetti(fireworks, box.Centre() + at * box.Size() / 2.f, std::exchange(delay, delay + kBetweenShells),
                    {toward.x, toward.y});
  fireworks.DestroyAfter(kFireworksTime);
}

}  // namespace plosk
