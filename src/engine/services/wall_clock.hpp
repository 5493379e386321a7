#pragma once

#include <optional>

#include "engine/core/date_time.hpp"

namespace plosk {

// The date, the time and the time zone: the system's, until a test or the driver simulates them.
class WallClock {
 public:
  // Local time.
  DateTime Now() const { return ToLocal(UtcNow()); }
  DateTime UtcNow() const;

  DateTime ToLocal(DateTime utc) const { return utc + OffsetAt(utc); }
  DateTime ToUtc(DateTime local) const;
  // How far local time is ahead of UTC just now.
  TimeSpan UtcOffset() const { return OffsetAt(UtcNow()); }

  // From here on the clock moves only by Advance.
  void Simulate(DateTime localNow, TimeSpan utcOffset = {});
  // Has no effect unless the clock is simulated.
  void Advance(TimeSpan span);

 private:
  struct Simulation {
    DateTime utcStart;
    TimeSpan utcOffset{};
    // Summed apart from the start, so that rounding each frame to microseconds does not add up.
    TimeSpan elapsed{};
  };

  TimeSpan OffsetAt(DateTime utc) const;

  std::optional<Simulation> simulation;
};

WallClock& Clock();

}  // namespace plosk
