#pragma once

#include "pieces/combinations/bomb_mix_effect.hpp"

namespace plosk {

// A candy that rolls in a straight line to the edge of the board and crushes every cell on its way.
class SmallCandyMixEffect : public BombMixEffect {
 public:
  // Seconds a cell.
  static constexpr float RollingMoveDelay = .2f;

  // Sets out from the effect's cell.
  void Rolling(Side sideDirection);

 protected:
  void StartFromSwap(Side swapDirection, Slot& /*from*/) override { Start(CreateMix(swapDirection)); }

  // For a candy that carries another special: shows the two joining and returns the seconds that takes, shows the
  // special on the rolling candy, and sets it off where the roll ends.
  virtual float ShowJoining() { return 0; }
  virtual Node* SpawnPassenger() { return nullptr; }
  virtual Routine AfterEffect(Ref<Slot> /*last*/) { co_return; }
  // The carried special. It goes off in that cell, but leaves the cell's own piece in place.
  Chip& SpawnAfterChip(SpawnStringBlockType kind, Slot& last) const;

 private:
  Routine CreateMix(Side side);
  Routine Roll(Side side, Ref<Slot> at);
  void Trample(Slot& slot, bool holdUntilEnd);
  Routine ChangeLargeCandy(Side side, Ref<Slot> toSlot, Ref<Slot> fromSlot);
  Routine EndRolling(Ref<Slot> last);

  Ref<Node> objRollingCandy;
};

// Ends in a cross of line bombs.
class SmallCandyHVBombMixEffect : public SmallCandyMixEffect {
 public:
  static constexpr float kJoinTime = .5f;

 protected:
  float ShowJoining() override;
  Node* SpawnPassenger() override;
  Routine AfterEffect(Ref<Slot> last) override;
};

// Ends in an area bomb.
class SmallCandySimpleBombMixEffect : public SmallCandyMixEffect {
 public:
  static constexpr float kJoinTime = 1;

 protected:
  float ShowJoining() override;
  Node* SpawnPassenger() override;
  Routine AfterEffect(Ref<Slot> last) override;
};

// Ends by clearing the commonest colour.
class SmallCandyRainbowBombMixEffect : public SmallCandyMixEffect {
 protected:
  Node* SpawnPassenger() override;
  Routine AfterEffect(Ref<Slot> last) override;
};

}  // namespace plosk
