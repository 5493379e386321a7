/*
 * Turns pointer events into a squeeze of the node and a click signal; both the press and the
 * release go through SwellTo.
 */
#include "engine/ui/button.hpp"

namespace plosk {
namespace {

constexpr float kPressedSwell = .92f;
constexpr float kGreyed = .68f;

}  // namespace

void Button::SetInteractable(bool value) {
  interactable = value;
  const float shade = interactable ? 1 : kGreyed;
  if (reacts) node.tint = {shade, shade, shade, node.tint.a};
}

void Button::OnPointerDown(const PointerEvent&) {
  if (interactable && reacts) SwellTo(kPressedSwell, .06f, Ease::OutQuad);
}

// Does not ask for `interactable`, so a button switched off while held still swells back.
void Button::OnPointerUp(const PointerEvent&) {
  if (reacts) SwellTo(1, .22f, Ease::OutBack);
}

void Button::OnTap(const PointerEvent& event) {
  if (interactable && event.button == PointerButton::Primary) onClick.Emit();
}

void Button::SwellTo(float swell, float seconds, Ease ease) {
  // Two tweens would otherwise write the same swell.
  squeeze.Kill();
  squeeze = TweenValue(node, node.swell, swell, seconds, [&node = node](float value) { node.swell = value; })
                .Ease(ease)
                .Unscaled();
}

}  // namespace plosk
