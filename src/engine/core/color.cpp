/*
 * Reads colors written as hexadecimal text.
 */
#include "engine/core/color.hpp"

#include <charconv>

namespace plosk {

std::optional<Color> Color::Parse(std::string_view text) {
  const bool hasAlpha = text.size() == 9;
  if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
  uint32_t hex = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and is
  // refused.
  if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
  return hasAlpha ? Rgb(hex >> 8, static_cast<float>(hex & 0xff) / 255) : Rgb(hex);
}

}  // namespace plosk
