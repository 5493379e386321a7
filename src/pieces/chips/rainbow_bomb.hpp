#pragma once

#include "pieces/chip.hpp"

namespace plosk {

// Clears the colour of whatever hits it.
class RainbowBomb : public Chip {
 public:
  RainbowBomb() : Chip(ChipType::RainbowBomb) {}

  void ShowCreateEffect() override;

 protected:
  void Crushed(int fromCrushId, Side crushDir) override;
};

}  // namespace plosk
