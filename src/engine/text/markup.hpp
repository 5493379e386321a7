#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"

namespace plosk {

// A text with its colour tags taken out. Anything that is not a well-formed tag stays as it is.
struct MarkedText {
  // From this byte on the text has this colour, or with none the look's own.
  struct ColorChange {
    size_t from = 0;
    std::optional<Color> color;
  };

  // Invalid UTF-8 becomes replacement characters.
  static MarkedText Parse(std::string_view text);

  std::optional<Color> ColorAt(size_t byte) const;

  std::string plain;
  std::vector<ColorChange> changes;
};

}  // namespace plosk
