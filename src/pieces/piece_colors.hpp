#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"

namespace plosk {

// One of the six colours of the pieces, as the art and the effects know it.
struct PieceColor {
  std::string_view name;
  Color light, base;

  // This colour's picture of a family: "pieces/chip" gives "pieces/chip_red".
  std::string Sprite(std::string_view family) const { return std::string(family) + "_" + std::string(name); }
};

inline constexpr int kPieceColorCount = 6;

// By colour id.
inline constexpr std::array<PieceColor, kPieceColorCount> kPieceColors{{
    {"red", Color::Rgb(0xff9aa2), Color::Rgb(0xf5274a)},
    {"orange", Color::Rgb(0xffd08a), Color::Rgb(0xff8514)},
    {"yellow", Color::Rgb(0xfffab0), Color::Rgb(0xffd81f)},
    {"green", Color::Rgb(0xc4ff9a), Color::Rgb(0x3fcb3a)},
    {"blue", Color::Rgb(0xb0ecff), Color::Rgb(0x22a8fa)},
    {"purple", Color::Rgb(0xf6c0ff), Color::Rgb(0xbd4cf7)},
}};

constexpr bool IsPieceColor(int id) { return id >= 0 && id < kPieceColorCount; }

inline std::vector<Color> RainbowColors() {
  std::vector<Color> colors;
  colors.reserve(kPieceColors.size());
  for (const PieceColor& color : kPieceColors) colors.push_back(color.base);
  return colors;
}

}  // namespace plosk
