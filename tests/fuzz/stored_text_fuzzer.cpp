// What the game stored may come back damaged, or from an older version: loading the player's data from it must never
// fail, and neither must using and saving what was loaded.
//
// Each line of the input is the text of one key, in the order of kTextKeys and then kNumberKeys; the lines after them
// are the analytics events that were waiting to be sent.

#include "ads/publisher/zentrel_analytics_local_back_up.hpp"
#include "crosspromo/maker/local_image_files.hpp"
#include "engine/core/strings.hpp"
#include "engine/services/preferences.hpp"
#include "fuzz_engine.hpp"
#include "playerdata/player_data_manager.hpp"

namespace plosk {
namespace {

constexpr std::string_view kTextKeys[] = {
    "LvS",           "LvP",       "LastLoginDateTime", "LastDailyBonus",  "OfferData",          "partyTime",
    "halloweenTime", "saintTime", "OpenStartPackTime", "LocalImageFiles", "SessionEndDateTime", "CountryCode",
};
constexpr std::string_view kNumberKeys[] = {"LocalGid", "AllClearedLevel", "WDate", "LastLoginTime"};

void Store(std::vector<std::string> lines) {
  Prefs().DeleteAll();
  lines.resize(std::max(lines.size(), std::size(kTextKeys) + std::size(kNumberKeys)));
  auto line = lines.begin();
  for (const std::string_view key : kTextKeys) Prefs().SetString(key, *line++);
  for (const std::string_view key : kNumberKeys) {
    if (const auto number = ParseInt(*line++)) Prefs().SetInt(key, *number);
  }
  WriteFile(Engine::Current().DataFolder() / "AppEventRestore.json",
            fmt::format("{}", fmt::join(line, lines.end(), "\n")));
}

void LoadUseAndSave(Engine& engine) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  engine.Step();
  player.SaveLocalScoreAndStarPoint();
  LocalImageFiles::Store(VGXPMSource::Icon, "promoted.png", "picture");

  const ZentrelAnalyticsLocalBackUp events(engine.DataFolder());
  events.SaveRestoreFile(events.LoadRestoreData());

  player.node.Destroy();
  engine.Step();
}

}  // namespace
}  // namespace plosk

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plosk::Engine& engine = plosk::fuzz::TheEngine();
  plosk::Store(plosk::Split(plosk::fuzz::Text(data, size), '\n'));
  plosk::LoadUseAndSave(engine);
  return 0;
}
