#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/files.hpp"

namespace plosk::art {

// One sprite's source, with its variant filled in and the shared definitions it may use.
struct Picture {
  std::string name;  // "pieces/chip_red"
  std::string svg;
  double width = 0;  // In canvas units.
  double height = 0;
  double scale = 2;  // Pixels to a unit.
  std::optional<std::array<double, 4>> slice;

  int PixelWidth() const;
  int PixelHeight() const;
};

// Every picture under the folder, sorted by name. Throws, naming the file, if a source is malformed.
std::vector<Picture> ReadPictures(const Path& root);

}  // namespace plosk::art
