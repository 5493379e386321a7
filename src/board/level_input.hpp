#pragma once

#include "board/records/side.hpp"
#include "engine/scene.hpp"

namespace plosk {

class Chip;
class Slot;

// The player's swap and finger, and the teleport's move, as the board and its pieces ask for them. The game loop,
// which reads the touches and plays the swaps, registers one at start (BoardManager::levelInput).
class LevelInput {
 public:
  virtual ~LevelInput() = default;
  // A swap is under way.
  virtual bool Swaping() const = 0;
  // Plays the swap, unless the two cannot be swapped just now.
  virtual void SwapTwoItem(Chip* a, Chip* b, Side swapDirection) = 0;
  // Moves the piece to the target cell, or back into its own if the target has been taken meanwhile.
  virtual void TeleportChip(Ref<Chip> chip, Ref<Slot> target) = 0;
  // The cell under the finger, or null.
  virtual Slot* GetSlotFromTouch() const = 0;
  // Forgets the selected piece.
  virtual void ReleasePressedChip() = 0;
};

}  // namespace plosk
