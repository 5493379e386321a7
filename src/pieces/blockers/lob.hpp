#pragma once

#include "board/spawn_strings.hpp"
#include "shell/util/utils.hpp"

namespace plosk {

inline constexpr float kLobTime = 1;

// Throws a pooled drop in a high arc, tail behind it, and takes it back when it lands.
inline void Lob(SpawnStringEffectType kind, Vec2 from, Vec2 to) {
  const Vec2 peak((from.x + to.x) / 2, std::max(from.y, to.y) + 300);
  Node& drop = SpawnStringEffect::SpawnFor(kLobTime, kind, from);
  Tween(drop, kLobTime, [=, &drop](float t) {
    drop.SetPosition(Utils::Bezier(t, from, peak, to)).SetRotation(AngleOf(Mix(peak - from, to - peak, t)) + 90);
  }).Ease(Ease::Linear);
}

}  // namespace plosk
