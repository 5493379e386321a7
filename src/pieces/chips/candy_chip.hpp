#pragma once

#include "pieces/chip.hpp"

namespace plosk {

// The candy never goes off where it lies: it rolls away, across the blow that hit it.
class CandyChip : public Chip {
 public:
  CandyChip() : Chip(ChipType::CandyChip) {}

  // Replaces the candy with a roll toward that side.
  void Roll(Side side);
  // Takes the candy off the board at once.
  void CrushCandyChip() { ReturnToPool(); }

  void ShowCreateEffect() override;

 protected:
  void Crushed(int fromCrushId, Side crushDir) override;
};

}  // namespace plosk
