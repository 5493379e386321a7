#pragma once

#include <cmath>
#include <optional>
#include <string>

namespace plosk {

// One analytics parameter: a key with a text or a number, never both.
struct EventParam {
  EventParam(std::string key, std::string text) : Key(std::move(key)), StringValue(std::move(text)) {}
  EventParam(std::string key, int number) : Key(std::move(key)), NumericValue(number) {}
  // Keeps six decimal places.
  EventParam(std::string key, double number) : Key(std::move(key)), NumericValue(std::nearbyint(number * 1e6) / 1e6) {}

  std::string Key;
  std::optional<std::string> StringValue;
  std::optional<double> NumericValue;
};

}  // namespace plosk
