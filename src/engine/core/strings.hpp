#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plosk {

// Every field, the empty ones included: "a,,b" has three and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// The whole text as a number, allowing a sign and surrounding blanks; none if it is anything else or does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<long long> ParseLong(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Lets a map keyed by std::string be searched with a string_view.
struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace plosk
