#pragma once

#include "pieces/chip.hpp"

namespace plosk {

// A piece that nothing can crush, and that counts for its goal once it has reached an exit.
class ExitChip : public Chip {
 public:
  void OnUpdate() override;

 protected:
  explicit ExitChip(ChipType chipType) : Chip(chipType) { destroyable = false; }

  // It looks for its exit every frame.
  bool MayRest() const override { return false; }

  virtual bool IsReadyToLeave() const { return true; }
  virtual Routine CollectChip() = 0;
};

// Leaves when it comes to rest on an exit, and flies to the goal panel.
class BringDownChip : public ExitChip {
 public:
  enum class BringDownSpriteType { Hat, Bag, Shoes };

  explicit BringDownChip(BringDownSpriteType spriteType) : ExitChip(ChipType::BringDown), spriteType(spriteType) {}

  BringDownSpriteType spriteType;

 protected:
  bool IsReadyToLeave() const override { return !move; }
  Routine CollectChip() override;
};

// Leaves as soon as it belongs to an exit.
class OreoCracker : public ExitChip {
 public:
  OreoCracker() : ExitChip(ChipType::OreoCracker) {}

 protected:
  Routine CollectChip() override;
};

// A numbered chocolate that has been woken. It matches by its colour, and wakes the next number when it goes.
class NumberChocolateChip : public Chip {
 public:
  NumberChocolateChip() : Chip(ChipType::NumberChocolate) {}

  void Initialize(int colorId, int number);

  int inOrder = 1;

 protected:
  Routine DestroyChipFunction() override;
};

}  // namespace plosk
