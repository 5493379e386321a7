#pragma once

#include "board/records/side.hpp"
#include "engine/scene.hpp"

namespace plosk {

class Chip;
class Slot;

// Moves pieces between cells other than by gravity: the player's swap, the shuffle's exchange and the teleport.
class AnimationAssistant : public Component {
 public:
  static inline Ref<AnimationAssistant> main;

  bool Swaping() const { return swaping; }

  // Plays the swap, and takes it back if it makes no match. Does nothing when the two cannot be swapped just now.
  void SwapTwoItem(Chip* a, Chip* b, Side swapDirection);
  // Exchanges the pieces' cells without moving them. Does nothing under a blocker.
  static void SwapTwoItemNow(Chip& a, Chip& b);
  // Says no to a piece that cannot go where it is being dragged.
  void ShakeChip(Chip& chip);
  // The piece shrinks away and grows again in the target cell, or in its own if the target has been taken meanwhile.
  Routine TeleportChipRoutine(Ref<Chip> chip, Ref<Slot> target);

  void OnCreated() override { main = this; }

 private:
  struct Swap;

  bool CanSwap(const Chip* a, const Chip* b) const;
  Routine SwapTwoItemRoutine(Swap swap);
  Routine Slide(Swap swap, bool back);

  bool swaping = false;
  Tween shake;
};

}  // namespace plosk
