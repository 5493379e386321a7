#pragma once

#include <cstdint>

#include "engine/scene/hold.hpp"

namespace plosk {

// The frame clock. Dates and times of day come from Clock().
struct GameTime {
  // Game seconds since the last frame and since launch.
  float delta = 0;
  double now = 0;
  // The same, whatever the scale and the freezes.
  float unscaledDelta = 0;
  double unscaledNow = 0;
  int64_t frame = 0;

  float scale = 1;
  int targetFrameRate = 50;
  // Game time stands still while any of these is held.
  HoldCount freezes;

  // A longer frame counts as this long, so that a stall never makes things jump.
  static constexpr float kMaxDelta = 0.1f;
};

namespace time_detail {
// The running world's clock, which the world sets and clears. Nearly every update asks for it, so it is reached
// without a call.
inline GameTime* running = nullptr;
[[noreturn]] void ThrowNotRunning();
}  // namespace time_detail

inline GameTime& Time() {
  if (!time_detail::running) time_detail::ThrowNotRunning();
  return *time_detail::running;
}

}  // namespace plosk
