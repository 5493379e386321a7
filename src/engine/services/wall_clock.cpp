#include "engine/services/wall_clock.hpp"

#include <ctime>

namespace plosk {

DateTime WallClock::UtcNow() const {
  if (simulation) return simulation->utcStart + simulation->elapsed;
  return DateTime::FromUnixSeconds(TotalSeconds(std::chrono::system_clock::now().time_since_epoch()));
}

DateTime WallClock::ToUtc(DateTime local) const {
  // The first guess can lie on the wrong side of a change to or from summer time.
  const DateTime guess = local - OffsetAt(local);
  return local - OffsetAt(guess);
}

void WallClock::Simulate(DateTime localNow, TimeSpan utcOffset) {
  simulation = Simulation{.utcStart = localNow - utcOffset, .utcOffset = utcOffset};
}

void WallClock::Advance(TimeSpan span) {
  if (simulation) simulation->elapsed += span;
}

TimeSpan WallClock::OffsetAt(DateTime utc) const {
  if (simulation) return simulation->utcOffset;
  const auto seconds = static_cast<std::time_t>(utc.UnixSeconds());
  std::tm local{};
  localtime_r(&seconds, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace plosk
