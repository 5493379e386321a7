#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"

// Where things lie on the screen, for tests of what covers what.
namespace plosk {

// A text without a box of its own takes the room that it needs.
inline Rect OnScreen(const Node& node) {
  Rect local = node.LocalRect();
  if (const Text* text = node.Get<Text>(); text && local.IsEmpty())
    local = Rect::Around(local.Centre(), text->PreferredSize());
  return node.WorldTransform().Bounds(local);
}

inline bool Overlap(const Node& one, const Node& other) { return !OnScreen(one).Intersect(OnScreen(other)).IsEmpty(); }

// Drawn smaller than its look asks, as its box is too small for it. A text laid out to fit its room exactly may come
// out a hair wider; a side of zero sets no limit.
inline bool IsShrunk(const Text& text) {
  constexpr float kHair = .01f;
  const auto fits = [](float wanted, float room) { return room == 0 || wanted <= room + kHair; };
  const Vec2 wanted = text.PreferredSize(), room = text.node.Size();
  return !fits(wanted.x, room.x) || !fits(wanted.y, room.y);
}

// The first node of that name below `ancestor`, which the test needs.
inline const Node& Named(std::string_view ancestor, std::string_view name) {
  const Node* below = Node::Root().Find(ancestor);
  const Node* found = below ? below->Find(name) : nullptr;
  if (!found) throw std::runtime_error(fmt::format("no {} below {}", name, ancestor));
  return *found;
}

}  // namespace plosk
