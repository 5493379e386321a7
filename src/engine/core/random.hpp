#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace plosk {

// A small generator whose sequence depends on nothing but its seed.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 1) : state(seed) {}

  uint64_t Next();
  // From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // From 0 up to but not including 1.
  float Value();
  bool Chance(float probability) { return Value() < probability; }

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
  }

  // One element of a list that is not empty.
  template <class List>
  decltype(auto) Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

 private:
  uint64_t state;
};

// Decides everything that matters to play.
RandomSource& Random();

// For sparks and wobbles, so that a new effect never changes how a seed plays.
RandomSource& CosmeticRandom();

void SeedRandom(uint64_t seed);

}  // namespace plosk
