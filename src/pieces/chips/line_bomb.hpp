#pragma once

#include "pieces/chip.hpp"

namespace plosk {

// Clears its row (an HBomb) or its column (a VBomb), from its own cell outward.
class LineBomb : public Chip {
 public:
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
