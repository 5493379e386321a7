#pragma once

#include "engine/services/preferences.hpp"
#include "shell/mono_singleton.hpp"
#include "shell/settings/global_setting.hpp"

namespace plosk {

// Remembers the version with which the player first saw the lobby.
class LobbyManager : public MonoSingleton<LobbyManager> {
 public:
  void OnStart() override {
    constexpr const char* kKey = "FirstInstalledVersion";
    if (Prefs().GetString(kKey).empty()) Prefs().SetString(kKey, GlobalSetting::ConfigData.AppVersion);
  }
};

}  // namespace plosk
