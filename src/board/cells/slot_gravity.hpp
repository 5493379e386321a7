#pragma once

#include "engine/scene.hpp"

namespace plosk {

class Chip;
class Slot;

// Hands a cell's resting piece on to the next cell, every frame while it is enabled.
class SlotGravity : public Component {
 public:
  explicit SlotGravity(Slot& slot) : slot(slot) {}

  // Pieces may slide into the cell diagonally.
  bool shadow = true;

  // One step: straight on if possible, else a diagonal slide. True when the piece fell straight on.
  bool GravityReaction();
  // Works out `shadow` again for every cell; to be called whenever a cell is freed or taken.
  static void Reshading();

  void OnUpdate() override { GravityReaction(); }

 private:
  void Slide(Chip& chip);

  Slot& slot;
};

}  // namespace plosk
