/*
 * Follows one player through several launches and checks what survives them, how damaged stored
 * values are read back, and when progress, gifts and lookups take effect. ProfileTest::Launch()
 * drops the engine and builds another over the same folder, so a value is seen again only if it
 * had been stored before. Tests that damage the stored values write them through Prefs(), save,
 * and launch again, because the values are read and mended at a launch. The log watch spans all
 * launches of a test, so counts of log lines add up across them.
 */
#include "ads/analytics/app_event_manager.hpp"
#include "playerdata/profile_test.hpp"
#include "playerdata/tables/server_data_table.hpp"

namespace plosk {
namespace {

using testing::Each;
using testing::ElementsAre;

using PlayerData = ProfileTest;

TEST_F(PlayerData, StartsWithNoCoinsAndOneOfEachBoosterAndKeepsWhatItGains) {
  PlayerDataManager& fresh = Launch();
  EXPECT_EQ(fresh.Coin, 0);
  EXPECT_THAT(fresh.BoosterCount, Each(1));
  EXPECT_TRUE(fresh.IsFirstPlayer && fresh.IsFirstAppInstall);
  const std::string device = PlayerDataManager::GetDeviceID();

  // Nothing here calls Save(), so the coins are there after the next launch only if IncreaseCoin
  // stored them itself.
  fresh.IncreaseCoin(30);
  EXPECT_EQ(Launch().Coin, 30);
  // Taking five from a count of one ends at 0, not at -4, and leaves the other seven boosters
  // alone.
  Launch().IncreaseBoosterData(BoosterType::VBomb, -5, ItemEarnedBy::CS_Reward);
  EXPECT_THAT(Launch().BoosterCount, ElementsAre(1, 1, 1, 1, 0, 1, 1, 1));
  Launch().UpdateLevelScore(1, 5000, 3);

  // The win of level 1 above is what moves the player to level 2 and ends the first-player state.
  const PlayerDataManager& returning = Launch();
  EXPECT_EQ(returning.CurrentLevelNo, 2);
  EXPECT_FALSE(returning.IsFirstPlayer || returning.IsFirstAppInstall || returning.IsFirstSession);
  EXPECT_EQ(PlayerDataManager::GetDeviceID(), device);
}

// The first id that a device is given says whether it also stands for the ad id.
TEST_F(PlayerData, ANewDeviceIdLogsWhetherItIsTheAdId) {
  // Emptying the stored id forces a new one. The second call has to find the id that the first one
  // stored, or the line would be logged twice. Each setting logs a different text, so one count
  // per setting is enough although the log is shared.
  for (const auto& [setting, said] : {std::pair{0, "N/A"}, {1, "TRUE"}, {-1, "FALSE"}}) {
    Launch();
    Prefs().SetString("Device", "");
    AppEventManager::m_TempBox.isUseDeviceIDForADID = setting;
    PlayerDataManager::GetDeviceID();
    PlayerDataManager::GetDeviceID();
    EXPECT_EQ(log.Count(fmt::format("Use device ID : {}", said)), 1) << setting;
  }
  // The box is static, so the last setting, -1, would otherwise carry over to tests that run later
  // in the same process.
  AppEventManager::m_TempBox.isUseDeviceIDForADID = 0;
}

TEST_F(PlayerData, ServerItemsGrantCoinsAndEveryBoosterButTheShuffle) {
  PlayerDataManager& player = Launch();
  // Each item is granted ten times its own index, so a total tells which item paid it: 71 is the
  // one booster of the start plus 70 from item 7, and the 10 coins come from item 1. The shuffle
  // in the third place stays at 1. Indices that stand for neither coins nor a booster, -1 among
  // them, must change nothing here.
  for (int item = -1; item <= 23; ++item) {
    player.RewardServerItem(static_cast<ServerItemIndex>(item), item * 10, ItemEarnedBy::CS_Reward);
  }
  // Negative amounts are ignored, not subtracted: the coins stay at 10 and no booster count drops.
  player.RewardServerItem(ServerItemIndex::Coin, -500, ItemEarnedBy::CS_Reward);
  player.RewardServerItem(ServerItemIndex::BoosterHammer, -5, ItemEarnedBy::CS_Reward);
  EXPECT_EQ(player.Coin, 10);
  EXPECT_THAT(player.BoosterCount, ElementsAre(71, 81, 1, 171, 181, 191, 201, 211));
}

TEST_F(PlayerData, OnlyWinningTheHighestLevelMovesProgressAndNeverBack) {
  struct Case {
    int maxLevel, current;
    bool allCleared;
    int won, expectedLevel;
    bool expectedAllCleared, expectedBonus;
  };
  // At level 7 a win of 7 leads to 8, but a win of 9 changes nothing. Winning 10 for the first
  // time sets the bonus, and replaying it from 11 does not. Winning the last level, 40, keeps the
  // number at 40 and marks all as cleared, with the bonus only the first time. A player at 33 when
  // only 20 levels exist, or none, stays at 33 and counts as having cleared all.
  const Case cases[] = {{40, 7, false, 7, 8, false, false},    {40, 10, false, 10, 11, false, true},
                        {40, 11, false, 10, 11, false, false}, {40, 7, false, 9, 7, false, false},
                        {40, 40, false, 40, 40, true, true},   {40, 40, true, 40, 40, true, false},
                        {20, 33, false, 33, 33, true, false},  {0, 33, false, 33, 33, true, false}};
  PlayerDataManager& player = Launch();
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    ServerDataTable::MAX_LEVEL = c.maxLevel;
    // One player serves all cases, so each case sets the whole starting state again; a bonus left
    // from the case before would hide a missing one.
    player.CurrentLevelNo = c.current;
    player.AllLevelCleared = c.allCleared;
    player.isBonusLevelClear = false;
    player.UpdateLevelScore(c.won, 1000, 1);
    EXPECT_EQ(Prefs().GetInt("LocalGid"), c.expectedLevel);
    EXPECT_EQ(player.AllLevelCleared, c.expectedAllCleared);
    EXPECT_EQ(player.isBonusLevelClear, c.expectedBonus);
  }
}

TEST_F(PlayerData, GarbledStoredValuesDoNotStopTheLoading) {
  Launch();
  for (const char* key : {"LvS", "LastLoginDateTime", "LastDailyBonus"}) Prefs().SetString(key, "?!");
  // Level 6 makes the expected list five scores long, one for each level before it, all zero
  // because the stored text cannot be read.
  Prefs().SetInt("LocalGid", 6);
  Prefs().Save();
  Launch().SaveLocalScoreAndStarPoint();
  EXPECT_EQ(Prefs().GetString("LvS"), "[0,0,0,0,0]");
  EXPECT_FALSE(ServerDataTable::Instance().m_dicTableCoin.empty());
}

TEST_F(PlayerData, ADamagedLevelNumberKeepsTheScoresAndStoresNoEndlessList) {
  Launch();
  Prefs().SetString("LvS", "[0,5]");
  // Taken at its word, this number would ask for a list of more than a billion scores.
  Prefs().SetInt("LocalGid", 1772300000);
  Prefs().Save();
  Launch().SaveLocalScoreAndStarPoint();
  const auto scores = FromJsonText<std::vector<int>>(Prefs().GetString("LvS"));
  // The level reached is read as the last one, and the scores run to the one before it.
  ASSERT_EQ(scores.size(), size_t(ServerDataTable::MAX_LEVEL - 1));
  // The entry at index 1 belongs to level 2, and its 5 must outlive both the mended level number
  // and the longer list.
  EXPECT_EQ(scores[1], 5);
}

TEST_F(PlayerData, StoredCountsAreBroughtIntoTheirRangeAsTheyAreRead) {
  using Field = int (*)(const PlayerDataManager&);
  // Every stored number lies just or far outside its range, and the third value is the nearest
  // bound: 9 becomes 4 for the step package, and 121 becomes 120 for the level. The lambdas
  // capture nothing, which lets them convert to the plain function pointer.
  const std::tuple<const char*, int, int, Field> cases[] = {
      {"CCC", -7, 0, [](const auto& player) { return player.Coin; }},
      {"Booster_7", -1, 0, [](const auto& player) { return player.BoosterCount[7]; }},
      {"P_Count", -3, 0, [](const auto& player) { return player.PayCount; }},
      {"P_Date", -9, 0, [](const auto& player) { return player.LastPayUnixTimeStamp; }},
      {"StepP_Index", 9, 4, [](const auto& player) { return player.StepPackageIndex; }},
      {"SlotLuckyGaugeValue", -2, 0, [](const auto& player) { return player.SlotLuckyGaugeValue; }},
      {"SaintSlotLuckyGaugeValue", 11, 10, [](const auto& player) { return player.SaintSlotLuckyGaugeValue; }},
      {"lastLevelStreakFailCount", -4, 0, [](const auto& player) { return player.lastLevelStreakFailCount; }},
      {"LocalGid", 2147483647, 120, [](const auto& player) { return player.CurrentLevelNo; }},
      {"LocalGid", 121, 120, [](const auto& player) { return player.CurrentLevelNo; }},
      {"LocalGid", -5, 1, [](const auto& player) { return player.CurrentLevelNo; }},
  };
  for (const auto& [key, stored, mended, field] : cases) {
    SCOPED_TRACE(key);
    Launch();
    Prefs().SetInt(key, stored);
    Prefs().Save();
    EXPECT_EQ(field(Launch()), mended);
    // The line names both the key and the stored number, so the three rows for LocalGid do not add
    // to each other's counts.
    EXPECT_EQ(log.Count(fmt::format("the stored {} of {} is out of range, and is read as {}", key, stored, mended)), 1);
  }
  Prefs().SetFloat("P_Total", -2.5f);
  Prefs().Save();
  EXPECT_EQ(Launch().PayTotalDollar, 0);
}

TEST_F(PlayerData, TheCountryIsLookedUpUntilItIsKnown) {
  // The first lookup gets a page that is no JSON, so no country is learnt and the next launch has
  // to ask again.
  Sabotage([](const auto&) { return backend::Answer{"<html>"}; });
  Launch();
  Settle();
  Sabotage({});
  Launch();
  Settle();
  Prefs().Save();
  EXPECT_EQ(Launch().countryCode, "US");
  Settle();
  // Three launches make two lookups: the failed one and the one that brought the country. The
  // third launch reads the saved code and asks nothing.
  EXPECT_EQ(TakeRequests("/json/").size(), 2u);
  EXPECT_EQ(log.Count(Settings().String("geolocation.key")), 0);
}

}  // namespace
}  // namespace plosk
