/*
 * Fetches the store page, digs the version out of its HTML and compares it with the app's own.
 * Initialize sends the request; the reply goes through FindStoreVersion to UpdateVersionState,
 * which stores the result and opens the banner for an old app. If no version is found,
 * CurrentVersionState keeps its former value.
 */
#include "screens/widgets/market_version_checker.hpp"

#include "engine/core/strings.hpp"
#include "engine/services/http.hpp"
#include "screens/widgets/banner_manager.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/settings/global_setting.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {

namespace {

constexpr std::string_view kHeading = "Current Version</div>";
// How far past a heading its version may lie. The limit keeps a hostile page from costing more than its length.
constexpr size_t kReach = 1024;

std::optional<std::string> VersionAtStartOf(std::string_view text) {
  // The three opening tags must follow each other with nothing between; attributes are skipped up
  // to each closing bracket.
  for (const std::string_view tag : {"<span", "<div", "<span"}) {
    const size_t end = text.find('>');
    if (!text.starts_with(tag) || end == text.npos) return std::nullopt;
    text.remove_prefix(end + 1);
  }
  const size_t end = text.find("</span></div>");
  // The version must end before the first line break. With no break, find gives npos, which is
  // larger than any end, so the text passes.
  if (end == text.npos || text.find('\n') < end) return std::nullopt;
  return ReplaceAll(std::string(text.substr(0, end)), " ", "");
}

std::optional<std::array<int, 3>> PartsOf(std::string_view version) {
  const std::vector<std::string> parts = Split(version, '.');
  if (parts.size() < 3) return std::nullopt;
  // A part that is not a number counts as 0.
  return std::array{ParseInt(parts[0]).value_or(0), ParseInt(parts[1]).value_or(0), ParseInt(parts[2]).value_or(0)};
}

}  // namespace

void MarketVersionChecker::Initialize() {
  if (SceneControlManager::Instance().CurrentSceneType == SceneType::MapTool) return;
  Http().Send({.url = UIManager::StoreURL()}, Bind(*this, [this](const HttpResponse& response) {
                if (const auto version = FindStoreVersion(response.body)) UpdateVersionState(*version);
              }));
}

std::optional<std::string> MarketVersionChecker::FindStoreVersion(std::string_view page) {
  // The heading may also occur where no version follows, so the search goes on until one parses.
  for (size_t at = page.find(kHeading); at != page.npos; at = page.find(kHeading, at + kHeading.size())) {
    if (auto version = VersionAtStartOf(page.substr(at + kHeading.size(), kReach))) return version;
  }
  return std::nullopt;
}

VersionState MarketVersionChecker::Compare(std::string_view appVersion, std::string_view storeVersion) {
  const auto app = PartsOf(appVersion);
  const auto store = PartsOf(storeVersion);
  // Arrays compare part by part as numbers: 1.10.0 is newer than 1.9.5, though as text it would
  // sort lower.
  if (!app || !store || *app > *store) return VersionState::None;
  return *app < *store ? VersionState::OldVersion : VersionState::EqualMarketVersion;
}

void MarketVersionChecker::UpdateVersionState(const std::string& storeVersion) {
  const std::string& appVersion = GlobalSetting::ConfigData.AppVersion;
  LogInfo("current version : {}", appVersion);
  LogInfo("version of application on store : {}", storeVersion);
  CurrentVersionState = Compare(appVersion, storeVersion);
  if (CurrentVersionState == VersionState::OldVersion) BannerManager::Instance().Open(BannerType::BannerUpdate);
}

}  // namespace plosk
