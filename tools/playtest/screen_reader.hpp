#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.hpp"

// What a player could see and tap just now.
namespace plosk::screen_reader {

// Back to front.
std::vector<std::string> VisibleTexts();
std::vector<std::string> TappableButtons();

// A control that a tap at `point` would reach: a button, a field, a slider, a list or a cell of the editor's board.
struct Tappable {
  std::string name;
  Vec2 point;
  bool isButton;
};
std::vector<Tappable> Tappables();

// The screen point at which a tap reaches the front-most node of that name ("Name" or "Ancestor/Name"), or the
// control that shows that text. Throws, saying why, when no such tap would arrive.
Vec2 PointOfNode(const std::string& path);
Vec2 PointOfText(const std::string& text);

}  // namespace plosk::screen_reader
