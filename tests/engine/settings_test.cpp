/*
 * Loads settings as JSON layers, one over another, and checks which values survive and how loudly
 * each mistake is reported. The first load sets the values and their types; later ones merge over
 * them and are refused member by member where the types disagree. The last test boots the whole
 * game with such a bad override and plays a level through.
 */
#include "engine/services/settings.hpp"

#include <gtest/gtest.h>

#include "engine/log_record.hpp"
#include "support/game_test.hpp"

namespace plosk {
namespace {

bool LoadText(SettingsStore& settings, std::string_view text) {
  // The folder lives until the load below has returned, so the file is there while it is read.
  const TemporaryFolder folder;
  WriteFile(folder.path / "settings.json", text);
  return settings.Load(folder.path / "settings.json");
}

TEST(Settings, AnOverrideChangesOnlyWhatItNamesAndMovesEveryHost) {
  SettingsStore settings;
  ASSERT_TRUE(
      LoadText(settings, R"({"backend": "http://a", "ads": {"url": "{backend}/v1", "fill": true, "delay": 2}})"));
  ASSERT_TRUE(LoadText(settings, R"({"ads": {"fill": false}})"));
  // Set after both loads, yet the url read below has the new host: the placeholder is filled in
  // when a setting is read, not when it is loaded.
  settings.Set("backend", "http://b");
  // Neither "store" nor "retry" exists yet; the dotted name makes them on the way.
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
  // A file that is not there and a path leading through a string are plain answers of no, without
  // a word in the log.
  EXPECT_TRUE(log.levels.empty());
  EXPECT_FALSE(LoadText(settings, R"({"delay": 1)"));
  EXPECT_EQ(settings.Number("delay"), 0);
  EXPECT_EQ(settings.Int("huge"), 0);
  EXPECT_EQ(settings.String("absent"), "");
  // In order: the unclosed file, text read as a number, a whole number too big for an int, and a
  // name that no layer has. Only the last is a fault.
  EXPECT_EQ(log.levels, (std::vector{LogLevel::Error, LogLevel::Error, LogLevel::Error, LogLevel::Fault}));
}

TEST(Settings, AnOverrideOfTheWrongTypeIsRefusedMemberByMember) {
  SettingsStore settings;
  ASSERT_TRUE(LoadText(settings, R"({"server": {"url": "http://a", "key": "k"}, "delay": 2, "ratio": 0.5,
                                     "fill": true, "ids": [1, 2]})"));
  const LogRecord log;
  ASSERT_TRUE(LoadText(settings, R"({"server": "x", "delay": "long", "ratio": 3, "fill": 1, "ids": {"a": 1},
                                     "extra": 5})"));
  ASSERT_TRUE(LoadText(settings, R"({"server": {"url": "http://b", "key": 7}, "delay": 2.5, "ids": [3, "x"]})"));
  EXPECT_EQ(settings.Get("server"), Json::parse(R"({"url": "http://b", "key": "k"})"));
  EXPECT_EQ(settings.Int("delay"), 2);
  EXPECT_EQ(settings.Number("ratio"), 3);
  EXPECT_TRUE(settings.Bool("fill"));
  EXPECT_EQ(settings.Get("ids"), Json::parse("[1, 2]"));
  EXPECT_EQ(settings.Int("extra"), 5);
  // Four come from the first override: server, delay, fill and ids. Three come from the second:
  // the key, 2.5 for a whole number, and the list with text in it. A whole 3 for the ratio and the
  // unknown "extra" are accepted.
  EXPECT_EQ(log.levels, std::vector(7, LogLevel::Error));
}

// A file nested past any setting we have is refused whole, before the merge walks it, and what was set stays.
TEST(Settings, AnOverrideNestedTooDeeplyIsRefusedWhole) {
  SettingsStore settings;
  ASSERT_TRUE(LoadText(settings, R"({"delay": 2})"));
  std::string deep;
  // The result is well-formed JSON, so nothing but its depth can be the reason for refusing it.
  for (int level = 0; level < 2000; ++level) deep += R"({"delay":)";
  deep += "1" + std::string(2000, '}');
  const LogRecord log;
  EXPECT_FALSE(LoadText(settings, deep));
  EXPECT_EQ(settings.Int("delay"), 2);
  EXPECT_EQ(log.levels, std::vector{LogLevel::Error});
}

class SettingsOverride : public GameTest {};

TEST_F(SettingsOverride, OfTheWrongTypeLeavesTheGamePlayable) {
  const TemporaryFolder profile;
  WriteFile(profile.path / "settings.json",
            R"({"server": "x", "store": {"delay": 0.1, "start": 3}, "attribution": {"secret": {"info": [1]}}})");
  Boot("--data " + profile.path.string());
  Do({"wait 3", R"(expect scene "Lobby")", "level 1", "autoplay"});
  // A result is set only if the level was played to its end despite the override.
  EXPECT_NE(Do("state")["level"]["result"], nullptr);
  EXPECT_EQ(log.Count(R"(Ignoring "server")"), 1);
  EXPECT_EQ(log.Count(R"(Ignoring "store.start")"), 1);
  // The good member beside the refused "store.start" still takes effect.
  EXPECT_EQ(Settings().Number("store.delay"), 0.1);
  EXPECT_EQ(log.Count(R"(The setting "attribution.secret" must hold an id and a list of four whole numbers)"), 1);
}

}  // namespace
}  // namespace plosk
