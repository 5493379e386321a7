#pragma once

#include <span>
#include <string>
#include <vector>

#include "picture.hpp"

namespace plosk::art {

constexpr int kPageSize = 2048;
// Pixels of repeated edge around each sprite.
constexpr int kExtrusion = 2;

struct Placement {
  const Picture* picture;
  int x, y;
};

struct Page {
  std::string file;
  int width = 0;
  int height = 0;
  std::vector<Placement> sprites;
};

// Arranges the pictures on pages, keeping together those that are drawn together. Throws if one fits no page.
std::vector<Page> LayOut(std::span<const Picture> pictures);

}  // namespace plosk::art
