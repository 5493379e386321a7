#pragma once

#include "engine/drawing/image.hpp"
#include "engine/input/pointer_target.hpp"

namespace plosk {

// A value within a range, shown by how far an image is filled. It is a gauge unless made interactable.
class Slider : public PointerTarget {
 public:
  explicit Slider(Image& fill) : fill(fill) { SetValue(0); }

  void SetRange(float min, float max);
  float Min() const { return minimum; }
  float Max() const { return maximum; }
  // Clamped to the range. Does not fire `onChanged`; only the player does.
  void SetValue(float wanted);
  float Value() const { return value; }

  bool interactable = false;
  Signal<float> onChanged;

  bool Covers(Vec2 world) const override { return interactable && PointerTarget::Covers(world); }
  bool TakesDrags() const override { return interactable; }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

 private:
  Ref<Image> fill;
  float minimum = 0;
  float maximum = 1;
  float value = 0;
};

}  // namespace plosk
