#include "app/save_notice.hpp"

#include "engine/services/preferences.hpp"
#include "playerdata/player_data_manager.hpp"
#include "support/game_test.hpp"
#include "support/other_user.hpp"

namespace plosk {
namespace {

constexpr const char* kNotice = R"(expect texts has "Progress cannot be saved")";

class SaveNoticeTest : public GameTest {
 protected:
  Path Profile() const { return folder.path / "profile"; }
  void BootOnProfile(std::string_view options = "") { Boot(fmt::format("--data {} {}", Profile().string(), options)); }

  TemporaryFolder folder;
};

// The player keeps seeing what was saved, is told once, and the file is left exactly as it was.
TEST_F(SaveNoticeTest, AProfileThatCannotBeWrittenToIsPlayedAndLeftAsItWas) {
  BootOnProfile("--pref CCC=120 --pref LocalGid=7");
  Do("wait 3");
  driver.reset();
  const std::string before = ReadFile(Profile() / "preferences.db").value();

  const ReadOnlyFolder readOnly(folder.path, Profile());
  EXPECT_TRUE(InChildWithoutRoot([this] {
    BootOnProfile();
    // It waits for the daily spin to be closed.
    Do({"wait 3", R"(expect popups ["PopupEventDailySpinReward"])", "key escape", "wait 1",
        R"(expect popups ["PopupCommonAlarm"])", kNotice, "expect coins 120", "tap OK", "level 7", "autoplay 2",
        "wait 2", "expect popups []"});
    EXPECT_EQ(PlayerDataManager::Instance().CurrentLevelNo, 7);
    EXPECT_EQ(log.Count("The player is told that progress cannot be saved"), 1);
    return !HasFailure();
  }));
  EXPECT_TRUE(ReadFile(Profile() / "preferences.db") == before);
}

// A disk that fills while a level is played gives one notice, however many saves then fail.
TEST_F(SaveNoticeTest, ADiskThatFillsDuringPlayIsToldOnce) {
  BootOnProfile();
  Do({"wait 3", "level 1", "autoplay 1"});
  EXPECT_TRUE(Prefs().AreSavesKept());
  {
    const FullDisk full;
    for (int i = 0; i < 100; ++i) PlayerDataManager::Instance().IncreaseCoin(1);
    Do({"wait 1", R"(expect popups ["PopupCommonAlarm"])", kNotice, "tap OK", "autoplay 2", "wait 2",
        "expect popups []"});
  }
  EXPECT_EQ(log.Count("Cannot save the preferences"), 1);
  EXPECT_EQ(log.Count("The player is told that progress cannot be saved"), 1);
}

}  // namespace
}  // namespace plosk
