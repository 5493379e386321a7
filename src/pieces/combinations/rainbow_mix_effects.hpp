#pragma once

#include "pieces/combinations/bomb_mix_effect.hpp"

// Nothing falls while a rainbow is at work.
namespace plosk {

// Clears every piece of `targetId`, or of the commonest colour if that is -1.
class RainbowChipMixEffect : public BombMixEffect {
 protected:
  Routine MixEffect() override;

 private:
  void ThrowAt(Slot& target);
};

// Turns every plain piece of one colour into a special, and sets off all specials of that kind.
class RainbowBombMixEffect : public BombMixEffect {
 public:
  // An area bomb, or either line bomb for a random mix of both.
  explicit RainbowBombMixEffect(Powerup targetBomb) : targetBomb(targetBomb) {}

 protected:
  Routine MixEffect() override;

 private:
  bool IsOfTargetKind(const Chip& chip) const;
  void Convert(Slot& target);
  void SetOff(Slot& target) const;

  const Powerup targetBomb;
};

// Crushes the whole board, in growing circles.
class RainbowRainbowMixEffect : public BombMixEffect {
 public:
  static constexpr float kWindUpTime = 2.5f;
  // Seconds from the blast to the first circle, and from one to the next.
  static constexpr float kFirstRingDelay = .12f;
  static constexpr float kRingTime = .1f;

  // The same circles without the wind-up, for the candy-pack booster.
  void BoosterKingCandyEffect() { Start(KingCandyBlast()); }

 protected:
  Routine MixEffect() override;

 private:
  Routine KingCandyBlast();
  // `afterCrush` is given the blocker, if any, of each cell just crushed.
  Routine CrushRings(void (*afterCrush)(BlockInterface&));
};

}  // namespace plosk
