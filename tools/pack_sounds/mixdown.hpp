#pragma once

#include <vector>

#include "recipe.hpp"

namespace plosk::synth {

struct Frame {
  float left = 0;
  float right = 0;
};

// Several clips play at once, so none may come near full scale.
inline constexpr float kHighestPeak = 0.5f;

// Plays a score into a small room and sets its loudness. A loop has its exact length, with whatever rings past its
// end heard at its start; any other clip ends when it has died away.
std::vector<Frame> MixDown(const Score& score);

}  // namespace plosk::synth
