#pragma once

#include "engine/scene/node.hpp"

namespace plosk {

class Button;
class Camera;

// The parts of the coin counter at the top of the screen.
struct CoinBar {
  static CoinBar Build(Node& parent);

  Camera& camera;
  // Where flying coins land.
  Node& coin;
  Button& addButton;
  Node& freeCoinTag;
  Node& doubleCoinTag;
};

}  // namespace plosk
