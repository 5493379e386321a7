/*
 * Splits, trims, recases and replaces text, and parses numbers through one template that trims
 * first and then demands that every character left be used.
 */
#include "engine/core/strings.hpp"

#include <cctype>
#include <charconv>

namespace plosk {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so one plus is dropped; "+-5" keeps its plus and fails
  // instead of reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string MapLetters(std::string_view text, int (*map)(int)) {
  std::string result(text);
  // Without the unsigned cast, a negative char would be outside what tolower and toupper accept.
  for (char& c : result) c = static_cast<char>(map(static_cast<unsigned char>(c)));
  return result;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> fields;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    fields.emplace_back(text.substr(0, end));
  }
  fields.emplace_back(text);
  return fields;
}

// The result points into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) { return MapLetters(text, ::tolower); }
std::string ToUpper(std::string_view text) { return MapLetters(text, ::toupper); }

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty `from` would be found at every position and the loop would never end.
  if (from.empty()) return text;
  // The search resumes after the inserted text, so replacing "a" by "aa" turns "aa" into "aaaa"
  // and stops.
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
  return text;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<long long> ParseLong(std::string_view text) { return Parse<long long>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

}  // namespace plosk
