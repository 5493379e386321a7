/*
 * Edits a line of text once a frame from the input gathered while it has focus. OnUpdate first
 * settles whether focus is lost, then edits, redraws and reports. The caret is added only to what
 * the label shows, so it never enters the value.
 */
#include "engine/ui/text_field.hpp"

#include "engine/input/input.hpp"

namespace plosk {
namespace {

void EraseLastCharacter(std::string& text) {
  // UTF-8 bytes after a character's first are 10xxxxxx, so C3 A9 is erased as one character.
  const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
  while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

void TextField::SetValue(std::string text) {
  value = std::move(text);
  Show();
}

void TextField::Focus() {
  focused = untouched = true;
  focusedInFrame = Time().frame;
}

void TextField::OnUpdate() {
  if (!focused) return;
  // The tap that gave focus may still read as pressed in that frame, and would take it away again.
  const bool tappedElsewhere = Input().Pointer().pressed && focusedInFrame != Time().frame;
  focused = !tappedElsewhere && !Input().WasKeyPressed(Key::Enter);
  if (focused) Edit();
  Show();
  // A copy, so that a handler calling SetValue does not change the text it was given.
  if (!focused) onEditEnd.Emit(std::string(value));
}

void TextField::OnDisabled() {
  focused = false;
  Show();
}

void TextField::Edit() {
  if (Input().TypedText().empty() && !Input().WasKeyPressed(Key::Backspace)) return;
  std::string edited = std::exchange(untouched, false) && replacesOnFocus ? "" : value;
  if (Input().WasKeyPressed(Key::Backspace)) EraseLastCharacter(edited);
  for (const char c : Input().TypedText()) {
    if (!digitsOnly || (c >= '0' && c <= '9')) edited += c;
  }
  while (edited.size() > maxBytes) EraseLastCharacter(edited);
  if (std::exchange(value, edited) != edited) onChanged.Emit(edited);
}

// The caret blinks by turning clear, so that the text does not shift.
void TextField::Show() {
  if (!label) return;
  const bool lit = std::fmod(Time().unscaledNow, 1.0) < .6;
  label->Set(!focused ? value : value + (lit ? "|" : "<color=#00000000>|</color>"));
}

}  // namespace plosk
