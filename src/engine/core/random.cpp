/*
 * Supplies pseudo-random numbers from two process-wide generators, which SeedRandom restarts
 * together from a single seed.
 */
#include "engine/core/random.hpp"

namespace plosk {

// SplitMix64.
uint64_t RandomSource::Next() {
  uint64_t z = state += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // Widened to 64 bits because the span from -2000000000 to 2000000000 does not fit an int.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

// The top 24 bits fit a float exactly, so the result cannot round up to 1.
float RandomSource::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

RandomSource& Random() {
  static RandomSource source;
  return source;
}

RandomSource& CosmeticRandom() {
  static RandomSource source;
  return source;
}

void SeedRandom(uint64_t seed) {
  Random() = RandomSource(seed);
  CosmeticRandom() = RandomSource(~seed);
}

}  // namespace plosk
