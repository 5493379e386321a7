/*
 * Keeps a value within a range and mirrors it in an image's fill, with drags read as positions
 * along the track.
 */
#include "engine/ui/slider.hpp"

namespace plosk {

void Slider::SetRange(float min, float max) {
  minimum = min;
  maximum = std::max(min, max);
  SetValue(value);
}

void Slider::SetValue(float wanted) {
  value = glm::clamp(wanted, minimum, maximum);
  // An empty range would divide by zero.
  fill->fillAmount = maximum > minimum ? (value - minimum) / (maximum - minimum) : 0;
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect track = node.LocalRect();
  SetValue(Mix(minimum, maximum, (node.ToLocal(event.position).x - track.min.x) / track.Size().x));
  onChanged.Emit(value);
}

}  // namespace plosk
