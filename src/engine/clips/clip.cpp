#include "engine/clips/clip.hpp"

#include <algorithm>

#include "engine/core/geometry.hpp"

namespace plosk {

float Track::ValueAt(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &KeyFrame::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const KeyFrame& last = next[-1];
  return Mix(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace plosk
