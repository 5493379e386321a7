#pragma once

#include "engine/input/pointer_target.hpp"
#include "engine/text/text.hpp"

namespace plosk {

// One line of typed text. A tap gives it the keyboard; Enter or a tap elsewhere takes it away.
class TextField : public PointerTarget {
 public:
  explicit TextField(Text& label) : label(label) {}

  const std::string& Value() const { return value; }
  // Fires nothing; only the player does.
  void SetValue(std::string text);
  void Focus();
  bool HasFocus() const { return focused; }

  size_t maxBytes = 200;
  // As a phone's number pad: any other character typed is dropped.
  bool digitsOnly = false;
  // The first thing typed takes the place of the old value, as if it had been selected.
  bool replacesOnFocus = false;
  Signal<const std::string&> onChanged;
  Signal<const std::string&> onEditEnd;

  void OnPointerDown(const PointerEvent&) override { Focus(); }
  void OnUpdate() override;
  void OnDisabled() override;

 private:
  void Edit();
  void Show();

  Ref<Text> label;
  std::string value;
  bool focused = false;
  bool untouched = false;
  int64_t focusedInFrame = 0;
};

}  // namespace plosk
