#pragma once

#include <optional>
#include <string>

#include "engine/scene.hpp"

namespace plosk {

enum class VersionState { None, OldVersion, EqualMarketVersion };

// Reads the game's version off its store page, and opens the update banner when that is newer than this build.
class MarketVersionChecker : public Component {
 public:
  // Asks once. The level editor does not ask.
  void Initialize();

  // None when the page shows no version.
  static std::optional<std::string> FindStoreVersion(std::string_view page);
  // By the first three parts. None when the app is newer, or a version has fewer.
  static VersionState Compare(std::string_view appVersion, std::string_view storeVersion);

  VersionState CurrentVersionState = VersionState::None;

 private:
  void UpdateVersionState(const std::string& storeVersion);
};

}  // namespace plosk
