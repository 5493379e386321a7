/*
 * Queued events are played out here, frame by frame, into pointer and key state that can be polled
 * and into calls on the targets under the pointer. BeginFrame clears what lasts one frame, then
 * passes events to Handle until one ends the frame. A press is kept from PressAt to Release, and
 * MoveTo may turn it from a possible tap into a drag on the way. Hooks on targets run through
 * Guarded, most of them by way of Send.
 */
#include "engine/input/input.hpp"

namespace plosk {
namespace {

constexpr float kDragThreshold = 10;

PointerTarget* DragTakerOf(const PointerTarget* touched) {
  // The search starts at the touched node itself and climbs, passing over targets that are
  // disabled or take no drags, so a button inside a list can still scroll it.
  for (Node* at = touched ? &touched->node : nullptr; at; at = at->Parent()) {
    PointerTarget* target = at->Get<PointerTarget>();
    if (target && target->IsActiveAndEnabled() && target->TakesDrags()) return target;
  }
  return nullptr;
}

// While the input is locked, only what ignores the lock is touched.
PointerTarget* Reached(const SceneWalk::Hit& hit, bool isLocked) {
  return isLocked && !hit.ignoresInputLock ? nullptr : hit.target;
}

}  // namespace

void BackKeyCatcher::OnEnabled() { Input().backKeyCatchers.push_back(this); }

void BackKeyCatcher::OnDisabled() { std::erase(Input().backKeyCatchers, this); }

PointerTarget* InputSystem::TargetAt(Vec2 point) { return Reached(walk.HitTest(point), IsLocked()); }

void InputSystem::BeginFrame() {
  pointer.pressed = pointer.released = false;
  keysPressed.reset();
  keysReleased.reset();
  typed.clear();
  // A lock taken mid-press ends the touch or drag without a tap, but the press stays active until
  // its button comes up.
  if (IsLocked() && !press.onDevice) LetGoOfTargets();
  for (bool last = false; !last && !queue.empty();) {
    const InputEvent event = std::move(queue.front());
    queue.pop_front();
    // A release waits for the frame after the move that led up to it, so that a flick is seen as a drag.
    last = Handle(event) || (press.active && !queue.empty() && queue.front().kind == InputEvent::Kind::PointerUp);
  }
}

bool InputSystem::Handle(const InputEvent& event) {
  using enum InputEvent::Kind;
  switch (event.kind) {
    case PointerDown: PressAt(event.position, event.button); return true;
    case PointerMove: MoveTo(event.position); return false;
    case PointerUp:
      if (press.active && press.button == event.button) Release();
      return true;
    case Wheel:
      if (auto* taker = DragTakerOf(TargetAt(pointer.position)))
        Guarded("OnWheel", [&] { taker->OnWheel(event.notchesUp); });
      return false;
    case KeyDown: keysHeld[ToInt(event.key)] = keysPressed[ToInt(event.key)] = true; return true;
    case KeyUp: ReleaseKey(event.key); return true;
    case Text: typed += event.text; return true;
  }
  return false;
}

void InputSystem::ReleaseKey(Key key) {
  keysHeld[ToInt(key)] = false;
  // The early return leaves keysReleased unset, so a caught Escape is not seen as released.
  if (key == Key::Escape && !backKeyCatchers.empty()) return backKeyCatchers.back()->onBack.Emit();
  keysReleased[ToInt(key)] = true;
}

void InputSystem::PressAt(Vec2 point, PointerButton button) {
  if (press.active) return;
  const SceneWalk::Hit hit = walk.HitTest(point);
  PointerTarget* target = Reached(hit, IsLocked());
  press = {.active = true,
           .onDevice = hit.ignoresInputLock,
           .button = button,
           .origin = point,
           .target = target,
           .hovered = target};
  pointer.position = point;
  // Taken from the hit itself, so a target that the lock keeps out of reach still counts as UI.
  pointer.onUi = hit.target != nullptr;
  pointer.pressed = pointer.held = button == PointerButton::Primary && !press.onDevice;
  Send(target, &PointerTarget::OnPointerDown);
}

void InputSystem::MoveTo(Vec2 point) {
  const Vec2 delta = point - std::exchange(pointer.position, point);
  if (!press.active) return;
  // With moves from 0 to 6 to 12, the drag starts at 12 and its first delta is 6, not 12. The
  // pressed target is let go then, so no tap can follow.
  if (!press.dragged && glm::distance(point, press.origin) > kDragThreshold) {
    press.dragged = DragTakerOf(press.target);
    if (press.dragged) Send(std::exchange(press.target, nullptr), &PointerTarget::OnPointerUp);
  }
  if (press.dragged) return Send(press.dragged, &PointerTarget::OnDrag, delta);
  PointerTarget* under = TargetAt(point);
  if (std::exchange(press.hovered, under) != under) Send(under, &PointerTarget::OnPointerEnter);
}

void InputSystem::Release() {
  pointer.released = std::exchange(pointer.held, false);
  // Kept before LetGoOfTargets empties press.target. The press itself is cleared last, as Send
  // reads its button.
  const Ref<PointerTarget> pressed = press.target;
  LetGoOfTargets();
  if (pressed && pressed == TargetAt(pointer.position)) Send(pressed, &PointerTarget::OnTap);
  press = {};
}

void InputSystem::LetGoOfTargets() {
  Send(std::exchange(press.target, nullptr), &PointerTarget::OnPointerUp);
  if (PointerTarget* dragged = std::exchange(press.dragged, nullptr))
    Guarded("OnDragEnd", [&] { dragged->OnDragEnd(); });
}

void InputSystem::Send(PointerTarget* target, void (PointerTarget::*hook)(const PointerEvent&), Vec2 delta) const {
  if (!target) return;
  const Camera& camera = Camera::Of(target->node);
  // Screen distances become world ones: at a zoom of 2, a move of 10 is a delta of 5.
  const PointerEvent event{camera.ScreenToWorld(pointer.position), delta / camera.zoom, press.button};
  Guarded("a touch", [&] { (target->*hook)(event); });
}

}  // namespace plosk
