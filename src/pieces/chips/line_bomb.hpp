#pragma once

#include "pieces/chip.hpp"

namespace plosk {

// Clears its row (an HBomb) or its column (a VBomb), from its own cell outward.
class LineBomb : public Chip {
 public:
  // Seconds until the first cell is hit, and from one cell to the next.
  static constexpr float kWindUpTime = .2f;
  static constexpr float kStepTime = .04f;

  void ShowCreateEffect() override;

 protected:
  using Chip::Chip;
  Routine DestroyChipFunction() override;
};

class ColorHBomb : public LineBomb {
 public:
  explicit ColorHBomb(int id) : LineBomb(ChipType::HBomb, id) {}
};

class ColorVBomb : public LineBomb {
 public:
  explicit ColorVBomb(int id) : LineBomb(ChipType::VBomb, id) {}
};

}  // namespace plosk
