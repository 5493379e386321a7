#pragma once

#include "engine/ui/button.hpp"

namespace plosk {

// A button that shows one child when it can be pressed and another when it cannot, rather than greying.
class ButtonActiveGameobject : public Button {
 public:
  ButtonActiveGameobject() { reacts = false; }

  void SetInteractable(bool value) override {
    Button::SetInteractable(value);
    if (ObjNormalState) ObjNormalState->SetActive(value);
    if (ObjDisabledState) ObjDisabledState->SetActive(!value);
  }

  Ref<Node> ObjNormalState;
  Ref<Node> ObjDisabledState;

  void OnEnabled() override { SetInteractable(IsInteractable()); }
};

}  // namespace plosk
