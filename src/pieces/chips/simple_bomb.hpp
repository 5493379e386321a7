#pragma once

#include "pieces/chip.hpp"

namespace plosk {

// The area bomb: it clears every cell within two steps.
class SimpleBomb : public Chip {
 public:
  explicit SimpleBomb(int id) : Chip(ChipType::SimpleBomb, id) {}

  // The way a blast travels to a cell at that offset from its centre; either way on a diagonal.
  static Side FindRollingDirection(int x, int y);

  void ShowCreateEffect() override;
  Routine DestroyChipFunction() override;
};

}  // namespace plosk
