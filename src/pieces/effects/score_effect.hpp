#pragma once

#include <array>

#include "engine/drawing/image.hpp"

namespace plosk {

// A score that floats up from where it was won.
class ScoreEffect : public Component {
 public:
  ScoreEffect();

  // In the colour of the piece; red for a piece without one.
  static void SetScoreEffect(int score, Vec2 pos, int colorId);

 private:
  void StartScoreEffect(int score, int colorId, float rise);

  // Units first.
  std::array<Ref<Image>, 6> ImageScoresDigit;
};

}  // namespace plosk
