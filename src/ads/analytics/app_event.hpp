#pragma once

#include <optional>

#include "ads/analytics/app_event_common_parameters.hpp"

namespace plosk {

// One entry of the analytics catalogue, as its sender writes it down.
struct AppEvent {
  // For events that build on a shared form.
  AppEvent& With(const AppEventParameters& more) {
    for (const auto& [key, value] : more) own[key] = value;
    return *this;
  }

  std::string name;
  std::optional<float> valueToSum;
  AppEventParameters own;
  // The level that the `level` keys describe.
  int gid = -1;
  std::vector<ParamTypeIncGID> level;
  std::vector<ParamType> common;
};

}  // namespace plosk
