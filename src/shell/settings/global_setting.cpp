/*
 * Reads the app version and the build stamps from text resources. ConfigData holds its defaults
 * until LoadConfigData finds a text, while the stamps are read when first asked for and kept in
 * function statics.
 */
#include "shell/settings/global_setting.hpp"

#include "engine/core/json.hpp"
#include "engine/core/strings.hpp"
#include "engine/engine.hpp"
#include "shell/util/utils.hpp"

namespace plosk {
namespace {

// An empty result is not final: the resource is read again at the next call.
std::string Stamp(std::string& kept, std::string_view resource) {
  if (!kept.empty()) return kept;
  kept = Utils::GetResourcesStringFile(resource);
  std::erase_if(kept, [](char c) { return c == '\r' || c == '\n'; });
  if (!kept.empty()) LogInfo("{}", kept);
  return kept;
}

std::string VersionIn(std::string_view json, const std::string& fallback) try {
  return Json::parse(json).value("AppVersion", fallback);
} catch (const Json::exception& error) {
  LogError("The config is damaged, so the version is taken as {} : {}", fallback, error.what());
  return fallback;
}

}  // namespace

ConfigJson ConfigJson::Parse(std::string_view json) {
  ConfigJson config;
  config.AppVersion = VersionIn(json, config.AppVersion);
  auto parts = Split(config.AppVersion, '.');
  // Exactly three parts from here on: "2.5" gains a "0", and a fourth part is dropped.
  parts.resize(3, "0");
  const auto part = [&parts](int index) { return ParseInt(parts[index]).value_or(0); };
  // "1.12.3" gives 100000 + 1200 + 3 = 101203. The numbers sort like the versions only while the
  // second part stays below 1000 and the third below 100.
  config.AppVersionNumber = part(0) * 100000 + part(1) * 100 + part(2);
  config.AppContentVersion = fmt::format("{}.{}", part(0), part(1));
  return config;
}

void GlobalSetting::LoadConfigData() {
  const std::string text = Utils::GetResourcesStringFile("config.json.android");
  if (!text.empty()) ConfigData = ConfigJson::Parse(text);
}

const std::string& GlobalSetting::GetSystemLanguage() { return Engine::Current().Language(); }

std::string BuildNumber::GetJenkinsBuildVersion() {
  static std::string jenkinsBuildVersion;
  return Stamp(jenkinsBuildVersion, "buildversion");
}

std::string BuildNumber::GetGitLashHash() {
  static std::string gitLastHash;
  return Stamp(gitLastHash, "gitlasthash");
}

std::string BuildNumber::GetSVNRevision() {
  // Initialised once, so unlike in Stamp an empty result stays. A first line "Last Changed Rev:
  // 512" gives "512".
  static const std::string svnVersion(
      Trim(ReplaceAll(Split(Utils::GetResourcesStringFile("revision"), '\n').front(), "Last Changed Rev: ", "")));
  return svnVersion;
}

}  // namespace plosk
