#pragma once

#include "board/records/side.hpp"
#include "pieces/blockers/block_interface.hpp"

// Blockers that are there for a goal. No crush does anything to them.
namespace plosk {

// Counts every rolling candy that ends in it.
class Pocket : public BlockInterface {
 public:
  Pocket() : BlockInterface(kBrittle, "blockers/pocket") {}
  void GoalIn(Side direction) override;
};

// Waits for the road's milk to reach it.
class RescueFriend : public BlockInterface {
 public:
  RescueFriend();
  void Initialize() override;
  void Rescue() override;
  bool IsIdleKind(IdleAnimationType type) const override { return type == IdleAnimationType::RescueFriend; }

 private:
  Routine JumpForJoy();
};

// Is itself the item that flies to the road's counter when the milk reaches it.
class ConnectionObj : public BlockInterface {
 public:
  ConnectionObj() : BlockInterface({}, "board/goal_road") {}
  void Initialize() override;
  void Rescue() override;
};

// Sleeps until its number comes up, and then turns into a number chocolate piece.
class NumberChocolateBlock : public BlockInterface {
 public:
  NumberChocolateBlock() : BlockInterface({.candyPack = true, .nearSlot = true}) {}
  void Initialize() override;
  void ActiveNumberChocolate(int number);

  int colorID = 4;
  int inOrder = 1;
};

}  // namespace plosk
