#pragma once

#include "engine/ui/button.hpp"

namespace plosk {

// A button that is on or off.
class Toggle : public Button {
 public:
  bool IsOn() const { return on; }
  // Does not fire `onChanged`; only the player does.
  void SetOn(bool value) {
    on = value;
    if (shownWhenOn) shownWhenOn->SetActive(on);
    if (shownWhenOff) shownWhenOff->SetActive(!on);
  }

  Signal<bool> onChanged;
  Ref<Node> shownWhenOn;
  Ref<Node> shownWhenOff;

  void OnCreated() override { SetOn(on); }
  void OnTap(const PointerEvent& event) override {
    if (!IsInteractable() || event.button != PointerButton::Primary) return;
    SetOn(!on);
    onChanged.Emit(on);
  }

 private:
  bool on = false;
};

}  // namespace plosk
