#pragma once

#include "board/records/side.hpp"
#include "engine/scene.hpp"

namespace plosk {

class Chip;
class Slot;

// Holds a cell's piece. A piece belongs to its holder from the moment it is handed over, and then falls to the cell
// by itself.
class SlotForChip : public Component {
 public:
  Ref<Slot> slot;
  Ref<Chip> chip;

  Chip* GetChip() const { return chip; }
  // Takes the piece from its previous holder; a piece held here until now is left without one. Null does nothing.
  void SetChip(Chip* newChip);
  // The neighbouring cell on that side.
  Slot* Item(Side side) const;
};

}  // namespace plosk
