#pragma once

#include <string>

#include "engine/core/named_enum.hpp"

namespace plosk {

PLOSK_ENUM(StoreMarket, Unknown, GooglePlay, AppStore, AmazonStore, OneStore, Canvas);

struct ConfigJson {
  // Works out the other two from "AppVersion". A part of it that is missing or no number counts as 0, and a text that
  // does not read, or whose version is no text, leaves the defaults, with an error logged.
  static ConfigJson Parse(std::string_view json);

  std::string AppContentVersion = "1.0.0";
  std::string AppVersion = "1.0.0";
  int AppVersionNumber = 100000;
};

// The build's frame rates and version.
struct GlobalSetting {
  // Menus, opening popups and a turn that is resolving.
  static constexpr int FPS = 50;
  // A board that waits for input.
  static constexpr int LOW_FPS = 30;
  static constexpr StoreMarket storeMarket = StoreMarket::GooglePlay;
  static inline ConfigJson ConfigData;

  static void LoadConfigData();
  // A tag such as "de-DE".
  static const std::string& GetSystemLanguage();
};

// Who this build is to outside services.
struct PloskGameSettings {
  static constexpr const char* BundleName = "com.vororuv.lumenyard.vg.quendleplosk";
  static constexpr const char* VGCrossPromotionAppID = "QPV";
};

// The stamps that the build leaves in the content. A missing one reads as empty.
struct BuildNumber {
  static std::string GetJenkinsBuildVersion();
  static std::string GetGitLashHash();
  static std::string GetSVNRevision();
};

}  // namespace plosk
