#pragma once

#include "board/records/board_position.hpp"
#include "engine/scene.hpp"

namespace plosk {

// Stands on the top or right edge of a board position, and cuts the links that cross it.
class Wall : public Component {
 public:
  BoardPosition cell;
  // On the top edge rather than the right one.
  bool h = false;

  // Takes its place and cuts the links, or destroys itself when a cell on either side is missing.
  void Initialize();
};

}  // namespace plosk
