#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Declares an enumeration whose names are known at run time, at namespace scope:
//   PLOSK_ENUM(Flavour, None = -1, Mint, Lemon);
// Values, where given, must be plain integers. A class gets a nested name with `using`.
#define PLOSK_ENUM(Name, ...)                                                     \
  enum class Name : int { __VA_ARGS__ };                                          \
  [[maybe_unused]] inline std::span<const ::plosk::EnumEntry> EnumEntries(Name) { \
    static const auto entries = ::plosk::ParseEnumerators(#__VA_ARGS__);          \
    return entries;                                                               \
  }                                                                               \
  static_assert(true)

namespace plosk {

struct EnumEntry {
  std::string_view name;
  int value;
};

std::vector<EnumEntry> ParseEnumerators(std::string_view declaration);

template <class Enum>
constexpr int ToInt(Enum value) {
  return static_cast<int>(value);
}

// Empty for a value that has no name.
template <class Enum>
std::string_view NameOf(Enum value) {
  for (const EnumEntry& entry : EnumEntries(value)) {
    if (entry.value == ToInt(value)) return entry.name;
  }
  return {};
}

template <class Enum>
std::optional<Enum> EnumNamed(std::string_view name) {
  for (const EnumEntry& entry : EnumEntries(Enum{})) {
    if (entry.name == name) return static_cast<Enum>(entry.value);
  }
  return std::nullopt;
}

// In the order of declaration.
template <class Enum>
std::vector<Enum> AllOf() {
  std::vector<Enum> values;
  for (const EnumEntry& entry : EnumEntries(Enum{})) values.push_back(static_cast<Enum>(entry.value));
  return values;
}

}  // namespace plosk
