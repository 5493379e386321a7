#pragma once

#include "pieces/combinations/bomb_mix_effect.hpp"

namespace plosk {

// Two area bombs: a square of five by five.
class SimpleSimpleMixEffect : public BombMixEffect {
 public:
  static constexpr float kWindUpTime = .45f;

 protected:
  Routine MixEffect() override;
};

// Any two line bombs: the row and the column.
class HVBombMixEffect : public BombMixEffect {
 public:
  static constexpr float kWindUpTime = .15f;
  static constexpr float kStepTime = .04f;

 protected:
  Routine MixEffect() override;
};

// An area bomb and a line bomb: three lines side by side.
class TripleLineMixEffect : public BombMixEffect {
 public:
  static constexpr float kWindUpTime = .3f;
  static constexpr float kStepTime = .05f;

  explicit TripleLineMixEffect(bool horizontal) : horizontal(horizontal) {}

 protected:
  Routine MixEffect() override;

 private:
  const bool horizontal;
};

}  // namespace plosk
