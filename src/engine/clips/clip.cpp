#include "engine/clips/clip.hpp"

#include "engine/core/geometry.hpp"

namespace plosk {

float Track::ValueAt(float time) const {
  // The first key after the time. A track has a few keys, in order, and every animator that plays reads each of its
  // tracks in every frame: a plain walk costs less than a binary search.
  auto next = keys.begin();
  while (next != keys.end() && !(time < next->time)) ++next;
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const KeyFrame& last = next[-1];
  return Mix(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace plosk
