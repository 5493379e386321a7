/*
 * Checks the content and small helpers of the shell: translated texts, number and time formats,
 * the config, the templates and a few widgets. The tests do not depend on each other. Some only
 * parse files or strings, others run a bare engine for a set time, and one boots the whole game
 * because templates need it around them.
 */
#include "engine/core/json.hpp"
#include "shell/settings/global_setting.hpp"
#include "shell/texts/localizing_string_manager.hpp"
#include "shell/util/utils.hpp"
#include "shell/widgets/button_active_gameobject.hpp"
#include "shell/widgets/edition_adapters.hpp"
#include "shell/widgets/gradient.hpp"
#include "shell/widgets/scroll_rect_constraint.hpp"
#include "shell/widgets/tween_punch.hpp"
#include "shell/widgets/ui_tween_scale.hpp"
#include "support/game_test.hpp"

namespace plosk {
namespace {

// The path is relative, so the tests must run from the folder that holds "content".
TEST(Texts, EveryKeyHasEveryLanguageAndTheSamePlaceholders) {
  for (const auto& file : std::filesystem::recursive_directory_iterator("content/texts")) {
    if (!file.is_regular_file()) continue;
    // The parsed file is named in the loop's head because items() only refers to it; it has to
    // outlive the whole loop.
    for (const Json rows = Json::parse(*ReadFile(file)); const auto& [key, row] : rows.items()) {
      // English sets the measure, and only the number of opening braces is compared: a text with
      // two placeholders needs two in every column.
      const auto braces = std::ranges::count(row.value("en", ""), '{');
      for (const std::string_view column : kLanguageColumns) {
        // A missing column reads as empty and fails just as an empty text does.
        const std::string text = row.value(column, "");
        EXPECT_TRUE(!text.empty() && std::ranges::count(text, '{') == braces) << key << " in " << column;
      }
    }
  }
}

TEST(Texts, FollowTheDeviceLanguage) {
  // Texts and number format are chosen apart: "sv" falls back to English words but keeps its own
  // grouping with no-break spaces. A bare "zh" gets English too, while "zh-TW" has texts.
  const std::array<std::array<const char*, 3>, 6> cases{{{"de-AT", "Hinweis", "1.234.567"},
                                                         {"sv", "Notice", "1\u00a0234\u00a0567"},
                                                         {"ja-JP", "お知らせ", "1,234,567"},
                                                         {"ko", "알림", "1,234,567"},
                                                         {"zh", "Notice", "1,234,567"},
                                                         {"zh-TW", "提示", "1,234,567"}}};
  for (const auto& [language, notice, number] : cases) {
    const Engine engine({.language = language});
    EXPECT_EQ(Localized("COMMON_NOTICE"), notice) << language;
    EXPECT_EQ(Utils::GetCurrencyNumberString(1234567), number) << language;
  }
}

TEST(Formats, TimesAndVersions) {
  EXPECT_EQ(Utils::GetTimeFormat(59), "00:59");
  EXPECT_EQ(Utils::GetTimeFormat(3600), "01:00:00");
  // 90061 is 86400 + 3600 + 60 + 1, one of each unit.
  EXPECT_EQ(Utils::GetTimeFormat(90061), "1d:01:01:01");
  // The parts weigh 100000, 100 and 1: 200000 + 1000 + 3.
  EXPECT_EQ(ConfigJson::Parse(R"({"AppVersion": "2.10.3"})").AppVersionNumber, 201003);
  EXPECT_EQ(ConfigJson::Parse(R"({"AppVersion": "3"})").AppContentVersion, "3.0");
}

// The game still starts on a damaged config file, as the version it was built with.
TEST(Formats, ADamagedConfigReadsAsTheDefaultVersion) {
  // Also fails the test if the damage is logged as a fault instead of a milder level.
  const LogWatch log;
  const ConfigJson defaults;
  // Broken off inside a string, a list instead of an object, and a number where a string belongs.
  for (const char* damaged : {R"({"AppVersion": "2.1)", "[2]", R"({"AppVersion": 2})"}) {
    EXPECT_EQ(ConfigJson::Parse(damaged).AppVersionNumber, defaults.AppVersionNumber) << damaged;
  }
  EXPECT_EQ(log.Count("The config is damaged"), 3);
}

// A builder that asks for a missing picture or text faults here, even if no other test gets to see its template.
TEST_F(GameTest, EveryTemplateBuilds) {
  Do("wait 1");
  // Inactive, so that what is built below it does not come alive in the running game.
  Node& backstage = Node::Root().AddChild("Backstage").SetActive(false);
  for (const std::string& name : Templates::Current().Names())
    EXPECT_NO_THROW(Instantiate(name, backstage).Destroy()) << name;
}

TEST_F(EngineTest, TheSettleWaitStartsOverAfterOneBadFrame) {
  bool calm = true;
  // The condition returns calm and sets it back to true, so one calm = false makes exactly one bad
  // frame.
  const RoutineHandle wait = LastingRoutines().Start(Utils::WaitFor([&] { return std::exchange(calm, true); }, .3f));
  engine.RunFor(.2);
  calm = false;
  // Now .5 seconds have passed, more than the .3 asked for, but less than .3 since the bad frame.
  // The next .08 complete the new count.
  engine.RunFor(.3);
  EXPECT_TRUE(wait.IsRunning());
  engine.RunFor(.08);
  EXPECT_FALSE(wait.IsRunning());
}

TEST_F(EngineTest, WobblingWidgetsComeToRestWhereTheyBegan) {
  Node& node = root.AddChild("Widget", {7, 1});
  TweenPunchPosition::Begin(node, .5f, {0, 5});
  auto& wobble = node.Add<UITweenScale>();
  // Starts the wobble a second time before a frame has run; it must still come to rest at scale 1.
  wobble.SetEnabled(false);
  wobble.SetEnabled(true);
  engine.RunFor(.04);
  EXPECT_EQ(node.LocalPosition().x, 7);
  EXPECT_GT(node.LocalPosition().y, 1);
  EXPECT_GT(node.Scale().x, 1);
  engine.RunFor(1);
  // Compared exactly, so the end must restore the starting values and not merely come near them.
  EXPECT_EQ(node.LocalPosition(), Vec2(7, 1));
  EXPECT_EQ(node.Scale(), Vec2(1));
}

}  // namespace
}  // namespace plosk
