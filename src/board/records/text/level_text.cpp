/*
 * Small checked readers from which the parsers of level texts are made: a text that is too short
 * or a number out of range ends in Reject, which quotes the text in a LevelFormatError.
 */
#include "board/records/text/level_text.hpp"

#include <fmt/format.h>

#include "engine/core/strings.hpp"

namespace plosk::level_text {

void Reject(std::string_view problem, std::string_view text) {
  throw LevelFormatError(fmt::format("{} in \"{}\"", problem, text));
}

int LenientInt(std::string_view text) { return ParseInt(text).value_or(0); }

int CheckRange(int value, int min, int max, std::string_view text) {
  if (value < min || value > max) Reject(fmt::format("{} is not between {} and {}", value, min, max), text);
  return value;
}

// Text that is no number weighs 0, while a number above kMaxWeight is rejected.
int Weight(std::string_view text) { return CheckRange(LenientInt(text), 0, kMaxWeight, text); }

std::string_view Chars(std::string_view text, size_t first, size_t count) {
  if (text.size() < first + count) Reject("too few characters", text);
  return text.substr(first, count);
}

// Chars does the length check, so a text shorter than count is rejected; three characters off
// "GS|12" leave "12".
std::string_view After(std::string_view text, size_t count) { return text.substr(Chars(text, 0, count).size()); }

int DigitAt(std::string_view text, size_t index) { return LenientInt(Chars(text, index, 1)); }

std::vector<std::string> Parts(std::string_view text, char separator, size_t minParts) {
  std::vector<std::string> parts = Split(text, separator);
  if (parts.size() < minParts) Reject("too few parts", text);
  return parts;
}

}  // namespace plosk::level_text
