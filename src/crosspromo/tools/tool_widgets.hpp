#pragma once

#include "shell/theme/theme.hpp"

// What the sample scene and the debug panel are made of. Both lie below the ads that they show.
namespace plosk::tool_widgets {

inline constexpr int kSampleDepth = 34;
inline constexpr int kDebuggerDepth = 36;

inline Node& Page(Node& parent, const std::string& title, int depth) {
  Node& canvas = theme::Canvas(parent, title, depth);
  theme::Veil(canvas, theme::kNight).node.Add<PointerTarget>();
  theme::Label(canvas, {.text = title, .at = {0, 430}, .box = {600, 60}, .look = theme::Outlined(40)});
  return canvas;
}

// Three of them fill a row; a wider one has room for a longer caption at full size.
inline constexpr float kChoiceWidth = 196;

// Its node is named `name`, or else like its caption.
inline Button& Choice(Node& parent, const std::string& caption, Vec2 at, const std::string& name = {},
                      float width = kChoiceWidth) {
  return theme::Button(parent, {.name = name.empty() ? caption : name,
                                .text = caption,
                                .at = at,
                                .size = {width, 72},
                                .flavour = theme::Flavour::Blue});
}

inline Text& Note(Node& parent, Vec2 at, float height, std::string text = {}) {
  return theme::Label(parent,
                      {.text = std::move(text), .at = at, .box = {600, height}, .look = theme::Paragraph(24, kWhite)});
}

}  // namespace plosk::tool_widgets
