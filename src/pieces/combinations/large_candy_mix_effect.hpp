#pragma once

#include "pieces/combinations/bomb_mix_effect.hpp"

namespace plosk {

// Two candies as one, three cells wide. It rolls until it touches the edge of the board.
class LargeCandyMixEffect : public BombMixEffect {
 public:
  static constexpr float kJoinTime = .5f;

  // Forms on the first of the two cells that the candies came from, and sets out from there.
  void Rolling(Side sideDirection, Slot& holdingSlotA, Slot& holdingSlotB);

 protected:
  void StartFromSwap(Side swapDirection, Slot& from) override { Rolling(swapDirection, *GetSlot(), from); }

 private:
  using Cells = std::vector<Slot*>;

  Routine Form();
  Routine Roll(Side side);
  void Flatten(const Cells& cells);
};

}  // namespace plosk
