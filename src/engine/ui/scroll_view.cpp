/*
 * Slides the content under a clipping node and reads the offset back from the content's position
 * instead of storing it. A drag moves the content at once and adds up its steps. OnLateUpdate
 * turns those into a velocity while the drag lasts; afterwards it lets the velocity die away while
 * a spring pulls back any overshoot.
 */
#include "engine/ui/scroll_view.hpp"

namespace plosk {
namespace {

constexpr float kFriction = 3;
constexpr float kSpring = 14;
constexpr float kGiveAtEnds = .35f;
constexpr float kWheelSpeed = 520;
constexpr float kRestingSpeed = 4;

}  // namespace

ScrollView::ScrollView(Axis direction)
    : content(node.AddChild("Content")),
      axis(static_cast<int>(direction)),
      forward(direction == Axis::Vertical ? Vec2(0, 1) : Vec2(-1, 0)) {
  node.clipsChildren = true;
  if (direction == Axis::Vertical) {
    content.SetAnchors(Anchor::kTopLeft, Anchor::kTopRight).SetPivot(Anchor::kTop);
  } else {
    content.SetAnchors(Anchor::kBottomLeft, Anchor::kTopLeft).SetPivot(Anchor::kLeft);
  }
}

// Sideways, content at x = -50 dotted with (-1, 0) gives an offset of 50.
float ScrollView::Offset() const { return glm::dot(content.LocalPosition(), forward); }

float ScrollView::MaxOffset() const { return std::max(0.f, content.Size()[axis] - node.Size()[axis]); }

void ScrollView::ScrollTo(float offset) {
  StopMovement();
  Place(glm::clamp(offset, 0.f, MaxOffset()));
}

void ScrollView::Place(float offset) { content.SetLocalPosition(forward * offset); }

void ScrollView::OnDrag(const PointerEvent& event) {
  dragging = true;
  const float step = glm::dot(event.delta / node.WorldScale(), forward) * (Overshoot() != 0 ? kGiveAtEnds : 1);
  draggedThisFrame += step;
  Place(Offset() + step);
  onScrolled.Emit(Offset());
}

void ScrollView::OnWheel(float notchesUp) { velocity -= notchesUp * kWheelSpeed; }

void ScrollView::OnLateUpdate() {
  const float seconds = Time().unscaledDelta;
  const float dragged = std::exchange(draggedThisFrame, 0);
  if (dragging) {
    if (seconds > 0) velocity = Mix(velocity, dragged / seconds, .5f);
    return;
  }
  const float overshoot = Overshoot();
  if (velocity == 0 && overshoot == 0) return;
  velocity *= std::exp(-(overshoot != 0 ? 2 * kSpring : kFriction) * seconds);
  if (std::abs(velocity) < kRestingSpeed) velocity = 0;
  // The spring alone would approach the end without reaching it; ScrollTo clamps away the last
  // half unit.
  if (velocity == 0 && std::abs(overshoot) < .5f) return ScrollTo(Offset());
  // The exponential makes the pull independent of frame rate: at 10 too far, a sixtieth of a
  // second takes back about 2.1.
  Place(Offset() + velocity * seconds - overshoot * (1 - std::exp(-kSpring * seconds)));
  if (velocity != 0) onScrolled.Emit(Offset());
}

}  // namespace plosk
