#pragma once

#include "engine/scene/node.hpp"

namespace plosk {

class Button;
class Camera;

// The parts of the coin counter at the top of the screen.
struct CoinBar {
  static constexpr Vec2 kSize{220, 62};

  static CoinBar Build(Node& parent);
  // Lowers the bar from its place at the top of the screen until its top edge is no higher than `ceiling`, a world
  // y, for a screen whose top it must not hide.
  void HangBelow(float ceiling) const;

  Camera& camera;
  Node& bar;
  // Where flying coins land.
  Node& coin;
  Button& addButton;
  Node& freeCoinTag;
  Node& doubleCoinTag;
};

}  // namespace plosk
