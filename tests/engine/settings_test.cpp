#include "engine/services/settings.hpp"

#include <gtest/gtest.h>

#include "engine/log_record.hpp"

namespace plosk {
namespace {

bool LoadText(SettingsStore& settings, std::string_view text) {
  const TemporaryFolder folder;
  WriteFile(folder.path / "settings.json", text);
  return settings.Load(folder.path / "settings.json");
}

TEST(Settings, AnOverrideChangesOnlyWhatItNamesAndMovesEveryHost) {
  SettingsStore settings;
  ASSERT_TRUE(
      LoadText(settings, R"({"backend": "http://a", "ads": {"url": "{backend}/v1", "fill": true, "delay": 2}})"));
  ASSERT_TRUE(LoadText(settings, R"({"ads": {"fill": false}})"));
  settings.Set("backend", "http://b");
  settings.Set("store.retry.count", 3);
  EXPECT_EQ(settings.String("ads.url"), "http://b/v1");
  EXPECT_EQ(settings.Get("ads"), Json::parse(R"({"url": "http://b/v1", "fill": false, "delay": 2})"));
  EXPECT_EQ(settings.Number("ads.delay"), 2);
  EXPECT_EQ(settings.Int("store.retry.count"), 3);
}

TEST(Settings, ThePlayersMistakesAreErrorsAndOursAreFaults) {
  SettingsStore settings;
  ASSERT_TRUE(LoadText(settings, R"({"delay": "long", "huge": 99999999999})"));
  const LogRecord log;
  EXPECT_FALSE(settings.Load("/no/such/settings.json"));
  EXPECT_FALSE(settings.Has("delay.inner"));
  EXPECT_TRUE(log.levels.empty());
  EXPECT_FALSE(LoadText(settings, R"({"delay": 1)"));
  EXPECT_EQ(settings.Number("delay"), 0);
  EXPECT_EQ(settings.Int("huge"), 0);
  EXPECT_EQ(settings.String("absent"), "");
  EXPECT_EQ(log.levels, (std::vector{LogLevel::Error, LogLevel::Error, LogLevel::Error, LogLevel::Fault}));
}

}  // namespace
}  // namespace plosk
