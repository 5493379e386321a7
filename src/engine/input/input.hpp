#pragma once

#include <bitset>
#include <deque>
#include <string>

#include "engine/core/named_enum.hpp"
#include "engine/drawing/scene_walk.hpp"
#include "engine/input/pointer_target.hpp"
#include "engine/scene/hold.hpp"

namespace plosk {

PLOSK_ENUM(Key, Escape, Enter, Backspace, Shift, Control, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6);

// What the window, or the driver in its place, reports.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text };
  Kind kind;
  // A screen point.
  Vec2 position{0};
  PointerButton button = PointerButton::Primary;
  float notchesUp = 0;
  Key key = Key::Escape;
  std::string text;
};

// The finger as the game sees it this frame, whether or not it is on the UI.
struct PointerState {
  // A screen point.
  Vec2 position{0};
  bool pressed = false;
  bool held = false;
  bool released = false;
  // The press began on a PointerTarget.
  bool onUi = false;
};

// While one is enabled, the back key goes to the latest of them and never reaches the game.
class BackKeyCatcher : public Component {
 public:
  Signal<> onBack;
  void OnEnabled() override;
  void OnDisabled() override;
};

// Turns queued events into the state of one frame and hands taps and drags to their targets.
class InputSystem {
 public:
  const PointerState& Pointer() const { return pointer; }
  bool IsKeyHeld(Key key) const { return keysHeld[ToInt(key)]; }
  bool WasKeyPressed(Key key) const { return keysPressed[ToInt(key)]; }
  bool WasKeyReleased(Key key) const { return keysReleased[ToInt(key)]; }
  const std::string& TypedText() const { return typed; }

  // The UI takes no input while any lock is held. Pointer() and the keys go on; their readers ask IsLocked().
  [[nodiscard]] Hold Lock() { return locks.Take(); }
  bool IsLocked() const { return locks.IsHeld(); }

  // What a tap at this screen point would reach just now, or null.
  PointerTarget* TargetAt(Vec2 point);

  void Push(InputEvent event) { queue.push_back(std::move(event)); }
  // Stops after a press or a release, so that a quick tap still takes two frames and nothing that polls misses it.
  void BeginFrame();

 private:
  friend class BackKeyCatcher;

  struct Press {
    bool active = false;
    bool onDevice = false;
    PointerButton button = PointerButton::Primary;
    Vec2 origin{0};
    Ref<PointerTarget> target;
    Ref<PointerTarget> hovered;
    Ref<PointerTarget> dragged;
  };

  // True if the frame should end with this event.
  bool Handle(const InputEvent& event);
  void PressAt(Vec2 point, PointerButton button);
  void MoveTo(Vec2 point);
  void Release();
  void LetGoOfTargets();
  void ReleaseKey(Key key);
  void Send(PointerTarget* target, void (PointerTarget::*hook)(const PointerEvent&), Vec2 delta = {}) const;

  std::deque<InputEvent> queue;
  SceneWalk walk;
  HoldCount locks;
  PointerState pointer;
  Press press;
  std::bitset<16> keysHeld, keysPressed, keysReleased;
  std::string typed;
  std::vector<BackKeyCatcher*> backKeyCatchers;
};

InputSystem& Input();

}  // namespace plosk
