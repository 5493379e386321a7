#pragma once

#include "pieces/blockers/creatures/pest.hpp"

namespace plosk {

// Shoots a chocolate jail onto a plain piece every few turns.
class PastryBag : public Pest {
 public:
  PastryBag() { aniType = IdleAnimationType::PastryBag; }

  void Initialize() override;
  void BlockCrush(int fromCrushId, int subId) override;
  void CrushByBooster(BoosterType booster) override;
  // One counted turn.
  Routine ShotChocolate();

  // How many counted turns it lets pass between shots.
  int makeTurnCount = 1;
  // It misses its next turn.
  bool isStunned = false;

 private:
  Routine Shoot();

  int currentTurnCount = 0;
  bool isShooting = false;
};

}  // namespace plosk
