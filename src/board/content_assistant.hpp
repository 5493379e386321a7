#pragma once

#include <string_view>

#include "engine/scene.hpp"

namespace plosk {

// Makes the objects of the game scene that are not pooled: cells, blockers, gates and the like. They sit under its
// node until moved.
class ContentAssistant : public Component {
 public:
  static inline Ref<ContentAssistant> main;

  // A new copy of a template, at a world position. Throws when there is no such template.
  Node& GetItem(std::string_view key, Vec2 position = {}, float rotation = 0) {
    return Instantiate(key, node).SetPosition(position).SetWorldRotation(rotation);
  }

  // The same, in the middle of `parent`.
  static Node& PutItem(std::string_view key, Node& parent) { return Instantiate(key, parent); }

  void OnCreated() override { main = this; }
};

}  // namespace plosk
