#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/ui.hpp"
#include "engine/ui/text_field.hpp"

// The editor's plain controls. Each shows a value that it reads every frame, so setting the value from code fires
// nothing. Places are the control's top left corner, measured right and down from its parent's.
namespace plosk::tool_ui {

inline constexpr Color kDesk = Color::Rgb(0x1e1b2e), kPanel = Color::Rgb(0x2e2a45), kControl = Color::Rgb(0x474168);
inline constexpr Color kChosen = Color::Rgb(0xe23a85), kGo = Color::Rgb(0x2f9e44), kDim = Color::Rgb(0xa9a3c9);
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr float kRow = 40;

template <class T>
using Getter = std::function<T()>;

// Calls `update` as the node becomes active, and every frame while it is.
void Watch(Node& node, Action update);

// Fills the node afresh whenever `key` gives something new.
template <class Key>
void Rebuild(Node& node, Key key, std::function<void(Node&)> build) {
  Watch(node, [&node, key, build, shown = std::optional<decltype(key())>()]() mutable {
    if (shown == key()) return;
    shown = key();
    node.DestroyChildren();
    build(node);
  });
}

Node& Area(Node& parent, std::string name, Vec2 at, Vec2 size);
Node& Box(Node& parent, std::string name, Vec2 at, Vec2 size, Color color);
// An area that is there only while the condition holds.
Node& ShownWhile(Node& parent, Vec2 at, Vec2 size, Getter<bool> condition);
Text& Caption(Node& parent, std::string text, Vec2 at, float width, Color color = kDim);
// In the middle of a node.
Text& Centred(Node& parent, std::string text, float size = 20, Color color = kWhite);

// How wide a button must be to show its caption at full size.
float FittingWidth(const std::string& caption);
// Its node is named like its caption.
Button& Push(Node& parent, const std::string& caption, Vec2 at, float width, Action onClick, Color color = kControl);
// A button that is lit while `isOn`.
Button& Switch(Node& parent, const std::string& caption, Vec2 at, float width, Getter<bool> isOn, Action onClick);
// A square button with a tool's picture, named like the tool's key.
Button& Entry(Node& parent, const std::string& key, Vec2 at, float size, Getter<bool> isChosen, Action onClick);

TextField& Field(Node& parent, std::string name, Vec2 at, float width, Getter<std::string> shown,
                 std::function<void(const std::string&)> onTyped);
// Anything but a whole number counts as 0.
void NumberField(Node& parent, std::string name, Vec2 at, float width, Getter<int&> value);
// A number between "<name>L" and "<name>R" buttons, which keep it within the bounds.
void Stepper(Node& parent, const std::string& name, Vec2 at, Getter<int&> value, int min, int max,
             bool typeable = true);
void Dropdown(Node& parent, std::string name, Vec2 at, float width, Getter<std::vector<std::string>> items,
              Getter<std::string> shown, std::function<void(int)> onPick);

}  // namespace plosk::tool_ui
