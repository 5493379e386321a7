#pragma once

#include "pieces/boosters/level_booster.hpp"

namespace plosk {

// Crushes one cell, and kills the pests that nothing else can.
class BoosterMagicHammer : public TapBooster {
 public:
  BoosterMagicHammer();
  static bool IsMagicHammerUsing() { return current && current->isWorking; }

 private:
  bool CheckCanCrush(const Slot& cell) const override;
  Routine Apply(Ref<Slot> cell) override;

  static inline Ref<BoosterMagicHammer> current;
};

// Blasts the whole board, outward from a cell.
class BoosterCandyPack : public TapBooster {
 public:
  BoosterCandyPack();

 private:
  Routine Apply(Ref<Slot> cell) override;
};

// Sets off a horizontal or a vertical line bomb on a cell.
class BoosterLineBomb : public TapBooster {
 public:
  explicit BoosterLineBomb(BoosterType type);

 private:
  Routine Apply(Ref<Slot> cell) override;
};

// Mixes up the plain pieces at the press of its button, which buys one if need be.
class BoosterShuffle : public LevelBooster {
 public:
  static constexpr int itemCount = 1;
  static constexpr int itemPrice = 3;

  BoosterShuffle();
  void UseBooster(bool isTutorial) override;
  void CancelBooster() override {}

 private:
  bool OnPressBuyItem();
  Routine Shuffle(bool isTutorial);
};

void AddBoosterTemplates(Templates& templates);

}  // namespace plosk
