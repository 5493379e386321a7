#pragma once

#include "engine/scene/node.hpp"

namespace plosk {

enum class PointerButton { Primary, Secondary };

struct PointerEvent {
  // In the world of the target's camera.
  Vec2 position{0};
  Vec2 delta{0};
  PointerButton button = PointerButton::Primary;
};

// Catches the finger on its node's rectangle, hiding it from whatever lies behind; by itself it is a plain blocker.
// A node has at most one.
class PointerTarget : public Component {
 public:
  // Extra reach on every side, for small controls.
  float padding = 0;

  virtual bool Covers(Vec2 world) const {
    const Rect rect = node.LocalRect();
    const Vec2 scale = node.WorldScale();
    return scale.x * scale.y != 0 && Rect{rect.min - padding, rect.max + padding}.Contains(node.ToLocal(world));
  }

  virtual void OnPointerDown(const PointerEvent&) {}
  // The press is over: lifted, taken over by a drag, or cut off by an input lock.
  virtual void OnPointerUp(const PointerEvent&) {}
  // Pressed and lifted on this target.
  virtual void OnTap(const PointerEvent&) {}
  // The pointer has come onto this target while a button is held.
  virtual void OnPointerEnter(const PointerEvent&) {}

  // A drag, or the wheel, goes to the nearest target at or above the touched one that takes drags.
  virtual bool TakesDrags() const { return false; }
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd() {}
  virtual void OnWheel(float /*notchesUp*/) {}
};

}  // namespace plosk
