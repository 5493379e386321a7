#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/files.hpp"

namespace plosk::art {

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

// Pixels with straight alpha, top row first.
class Bitmap {
 public:
  Bitmap(int width, int height) : width(width), height(height), pixels(size_t{1} * width * height) {}

  // Both throw on failure.
  static Bitmap Load(const Path& png);
  void Save(const Path& png) const;

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

  // Colours the clear pixels that touch visible ones, so that filtering draws no dark fringe.
  void Bleed();

  // Copies the sprite in, and repeats its outermost pixels `border` times around it.
  void PasteExtruded(const Bitmap& sprite, int left, int top, int border);

  // Half as wide and high, each square of four pixels averaged by their opacity, so that a clear one lends no colour.
  // The game reads these for a small window: a quarter of the memory and the decoding, and a smoother shrink than
  // the graphics card's.
  Bitmap Halved() const;

  const int width;
  const int height;

 private:
  std::vector<Pixel> pixels;
};

}  // namespace plosk::art
