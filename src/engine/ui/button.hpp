#pragma once

#include "engine/input/pointer_target.hpp"

namespace plosk {

// Squeezes under the finger and reports a tap. One that is not interactable is greyed, and still blocks.
class Button : public PointerTarget {
 public:
  // `handler` is a method of `owner` or a lambda, and lives as long as `owner`.
  template <class Owner, class Handler>
  Button& OnClick(Owner& owner, Handler handler) {
    onClick.Connect(owner, std::move(handler));
    return *this;
  }

  virtual void SetInteractable(bool value);
  bool IsInteractable() const { return interactable; }

  Signal<> onClick;
  // Off for a button that is a whole area rather than a thing: it neither squeezes nor greys.
  bool reacts = true;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnTap(const PointerEvent& event) override;

 private:
  void SwellTo(float swell, float seconds, Ease ease);

  bool interactable = true;
  Tween squeeze;
};

}  // namespace plosk
