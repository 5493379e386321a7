#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plosk {

// A level cannot be built, or cannot be played, from what its records say.
class LevelFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The level is listed but none of its boards is.
class MissingBoardsError : public LevelFormatError {
 public:
  using LevelFormatError::LevelFormatError;
};

// The largest weight of a colour, a bring-down kind or a drop.
inline constexpr int kMaxWeight = 10000;

// The pieces from which the readers of level and board texts are made. They throw LevelFormatError.
namespace level_text {

[[noreturn]] void Reject(std::string_view problem, std::string_view text);

// What is not a number reads as 0.
int LenientInt(std::string_view text);
int CheckRange(int value, int min, int max, std::string_view text);
int Weight(std::string_view text);

// Characters that must be there, counted from 0.
std::string_view Chars(std::string_view text, size_t first, size_t count);
std::string_view After(std::string_view text, size_t count);
int DigitAt(std::string_view text, size_t index);

// Splits a text that must have at least `minParts` parts.
std::vector<std::string> Parts(std::string_view text, char separator, size_t minParts);

}  // namespace level_text
}  // namespace plosk
