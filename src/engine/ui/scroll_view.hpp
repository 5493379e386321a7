#pragma once

#include "engine/input/pointer_target.hpp"

namespace plosk {

// A window onto a longer node, moved by dragging, by its own momentum and by the wheel, and springy at the ends.
class ScrollView : public PointerTarget {
 public:
  enum class Axis { Horizontal, Vertical };
  explicit ScrollView(Axis direction = Axis::Vertical);

  // What scrolls. It hangs from the top (or the left) and is as broad as the view; give it a length, or a Layout.
  Node& content;

  // How far the content has been scrolled from its beginning.
  float Offset() const;
  float MaxOffset() const;
  // Clamped, and at rest.
  void ScrollTo(float offset);
  void StopMovement() { velocity = 0; }
  float Velocity() const { return velocity; }

  // Fires with the new offset when the player has moved it.
  Signal<float> onScrolled;

  bool TakesDrags() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { StopMovement(); }
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd() override { dragging = false; }
  void OnWheel(float notchesUp) override;
  void OnLateUpdate() override;

 private:
  void Place(float offset);
  float Overshoot() const { return Offset() - glm::clamp(Offset(), 0.f, MaxOffset()); }

  const int axis;
  // The way the content moves as the offset grows.
  const Vec2 forward;
  bool dragging = false;
  float draggedThisFrame = 0;
  float velocity = 0;
};

}  // namespace plosk
