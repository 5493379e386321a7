#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

namespace plosk {

// A count from the preferences, brought into its range as it is read, with the change logged. The file is outside
// data like any other: a damaged or edited one must not hand play a negative balance, nor a counter about to wrap.
int StoredCount(std::string_view key, int fallback = 0, int lowest = 0, int highest = std::numeric_limits<int>::max());
// The same for an amount of money, which is never negative.
float StoredAmount(std::string_view key);

// Stops at the ends of an int rather than wrapping round.
int SaturatingSum(int a, int64_t b);

}  // namespace plosk
