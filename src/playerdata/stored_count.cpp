/*
 * Reads numbers from the preferences and forces them into range, and adds without overflow. Only
 * the returned value is mended: the stored one stays, so the next read warns again.
 */
#include "playerdata/stored_count.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/log.hpp"
#include "engine/services/preferences.hpp"

namespace plosk {
namespace {

template <class Number>
Number Mended(std::string_view key, Number stored, Number mended) {
  if (mended != stored) LogWarning("the stored {} of {} is out of range, and is read as {}", key, stored, mended);
  return mended;
}

}  // namespace

int StoredCount(std::string_view key, int fallback, int lowest, int highest) {
  const int stored = Prefs().GetInt(key, fallback);
  return Mended(key, stored, std::clamp(stored, lowest, highest));
}

float StoredAmount(std::string_view key) {
  const float stored = Prefs().GetFloat(key);
  // Infinity and NaN become 0, as do negative amounts.
  return Mended(key, stored, std::isfinite(stored) ? std::max(stored, 0.f) : 0.f);
}

int SaturatingSum(int a, int64_t b) {
  using Limits = std::numeric_limits<int>;
  // Added in 64 bits, so 2147483647 + 1 is held at 2147483647.
  return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace plosk
