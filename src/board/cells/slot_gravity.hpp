#pragma once

#include <optional>

#include "board/cells/board_changes.hpp"
#include "engine/scene.hpp"

namespace plosk {

class Chip;
class Slot;

// Hands a cell's resting piece on to the next cell, every frame while it is enabled.
class SlotGravity : public Component {
 public:
  explicit SlotGravity(Slot& slot) : slot(slot) {}

  // Pieces may slide into the cell diagonally.
  GravityState<bool> shadow{true};

  // One step: straight on if possible, else a diagonal slide. True when the piece fell straight on.
  bool GravityReaction();
  // Works out `shadow` again for every cell; to be called whenever a cell is freed or taken.
  static void Reshading();
  // The cell holds no piece that could move, or none that could go anywhere, however long it waits.
  bool IsStuck() const;
  // The last step found the cell stuck, and nothing that it read has changed since.
  bool IsKnownStuck() const { return stuckAt == GravityChangeCount::Count(); }

  // Most cells are still most of the time, and pass over their step here.
  void OnUpdate() override {
    if (!IsKnownStuck()) GravityReaction();
  }

 private:
  // The cells that the piece could slide into, if any.
  std::pair<Slot*, Slot*> SlideTargets() const;

  Slot& slot;
  // A board holds most of its cells still most of the time: they need not look at their neighbours again until
  // something changes.
  std::optional<uint64_t> stuckAt;
};

}  // namespace plosk
