/*
 * Draws a jagged bolt between two nodes as a wide glow and a thin core that share the same points.
 * OnUpdate rebuilds the points from the current ends, so the bolt follows them as they move, and
 * calls Remove once either end is gone or inactive.
 */
#include "pieces/effects/lightning.hpp"

#include "board/board_manager.hpp"
#include "engine/core/random.hpp"

namespace plosk {
namespace {

constexpr float kJittersPerSecond = 20;
// As a share of the bolt's length.
constexpr float kJitter = .1f;
constexpr float kFadeTime = .15f;

bool IsThere(const Node* end) { return end && end->IsActiveInHierarchy(); }

}  // namespace

Lightning::Lightning() : glow(node.Add<Line>("fx/beam", 34)), core(node.Add<Line>("fx/beam", 11)) {}

Lightning& Lightning::CreateLightning(int bend, Node& start, Node& end, Color color) {
  auto& bolt = Instantiate("Lightning", *BoardManager::main->slotGroup).Require<Lightning>();
  bolt.start = start;
  bolt.end = end;
  bolt.bendPoint.resize(bend);
  bolt.glow->color = color;
  return bolt;
}

void Lightning::Remove() {
  // OnUpdate may ask again, so only the first call starts the fade.
  if (std::exchange(destroing, true)) return;
  node.FadeTo(0, kFadeTime).OnComplete([this] { node.Destroy(); });
}

void Lightning::OnUpdate() {
  if (!IsThere(start) || !IsThere(end)) Remove();
  // Also keeps the lines below from using an end that is gone; the bolt fades in its last shape.
  if (destroing) return;

  const Vec2 a = start->Position(), b = end->Position();
  // New offsets come only every .05 s.
  if (Time().now >= nextJitter) {
    nextJitter = Time().now + 1 / kJittersPerSecond;
    const float reach = glm::distance(a, b) * kJitter;
    for (Vec2& offset : bendPoint)
      offset = {CosmeticRandom().Range(-reach, reach), CosmeticRandom().Range(-reach, reach)};
  }
  core->points.assign(1, a);
  for (size_t i = 0; i < bendPoint.size(); ++i) {
    // Bends are evenly spaced: two sit at 1/3 and 2/3.
    core->points.push_back(Mix(a, b, static_cast<float>(i + 1) / static_cast<float>(bendPoint.size() + 1)) +
                           bendPoint[i]);
  }
  core->points.push_back(b);
  glow->points = core->points;
}

}  // namespace plosk
