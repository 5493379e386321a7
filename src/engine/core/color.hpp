#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace plosk {

// Channels run from 0 to 1, and alpha is not multiplied in.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // From 0xRRGGBB.
  static constexpr Color Rgb(uint32_t hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  // From "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// Exactly `from` at 0 and exactly `to` at 1.
constexpr Color Lerp(Color from, Color to, float t) {
  const auto mix = [t](float a, float b) { return a * (1 - t) + b * t; };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace plosk
