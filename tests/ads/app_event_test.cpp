/*
 * Plays levels, purchases and spins, and checks which analytics events go out, in what order and
 * with what parameters. The watch keeps its events across restarts, so several tests clear it just
 * before the part they are about. Whole lists of names are compared where order matters, while
 * ExpectEvent looks only at the latest event of a name. Tests that count days boot at a fixed time
 * and then move the clock.
 */
#include "ads/analytics/app_event_common_parameters.hpp"
#include "ads/analytics/app_event_manager.hpp"
#include "ads/event_watch.hpp"
#include "engine/services/wall_clock.hpp"
#include "gameloop/game_main.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playtest/level_commands.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/settings/global_setting.hpp"
#include "support/game_test.hpp"

namespace plosk {

namespace {

using testing::ElementsAre;
using testing::Pair;

class AppEventTest : public GameTest {
 protected:
  void ExpectEvent(std::string_view name, const Json& value, const Json& parameters) {
    // The copy is not const, so operator[] inserts null for a missing key: an event or parameter
    // that never came then compares as null. Only the parameters listed by the caller are
    // compared, and others may be present.
    Json event = watch.Last(name);
    EXPECT_EQ(event["value"], value) << name;
    for (const auto& [key, expected] : parameters.items())
      EXPECT_EQ(event["parameters"][key], expected) << name << " " << key;
  }

  EventWatch watch;
};

TEST_F(AppEventTest, AWinIsReportedBeforeTheNextLevelOpens) {
  Do({"level 1", "autoplay"});
  AwaitBonusPhase(*driver);
  // The list is exact and ordered, so an extra event fails the test as much as a missing one.
  EXPECT_THAT(watch.NamesOf("analytics"), ElementsAre("LEVEL_STARTED_M", "TIME_SPENT_M_2", "LEVEL_CLEARED_M",
                                                      "LEVEL_CLEAR_SCORE_M", "MISC_SHUFFLE_OCCURRED_M"));
  // Stars and score are taken from the game itself, so the test does not depend on how well
  // autoplay played.
  const Json level = Do("state")["level"];
  ExpectEvent("LEVEL_CLEARED_M", level["stars"],
              {{"LEVEL_NUMBER", 1},
               {"IS_FIRST_CLEAR", "YES"},
               {"GAME_RESULT_SCORE", level["score"]},
               {"ITEM_TYPE_USED_5", "NONE"},
               {"VERSION_MOBILE_CLIENT", GlobalSetting::ConfigData.AppContentVersion}});
  // Both went to a service other than analytics, since the exact list above does not hold them.
  EXPECT_EQ(watch.Count("LevelStart"), 1);
  EXPECT_EQ(watch.Count("Level_1_Clear"), 1);
}

TEST_F(AppEventTest, OnlyTheFirstLossOfAnInstallIsReportedAsSuch) {
  // The second round runs after a restart, so the mark of the first loss has to be stored with the
  // install and not just kept in memory.
  for (const bool isFirst : {true, false}) {
    Do("level 3");
    watch.events.clear();
    // With a single move left, autoplay runs out of moves and loses.
    GameMain::main->SetMoveCount(1);
    Do({"autoplay", "expect level.result \"lost\""});
    Do({"wait 3", "tap Close"});
    std::vector<std::string> expected{"LEVEL_FAILED_M", "MISC_SHUFFLE_OCCURRED_M"};
    if (isFirst) expected.emplace_back("FIRST_TIME_LEVEL_FAILED_M");
    EXPECT_EQ(watch.NamesOf("analytics"), expected);
    Json failure = watch.Last("LEVEL_FAILED_M")["parameters"];
    EXPECT_EQ(failure["DID_PLAYER_QUIT"], "NO");
    EXPECT_EQ(failure["LEVEL_OBJECTIVE_LEFT"], SumOf(GameMain::main->countOfEachTargetCount));
    Do("restart");
  }
}

TEST_F(AppEventTest, AFirstPurchaseDiffersFromTheSecond) {
  Boot("--now 2026-03-02T14:47:00");
  // The purchase is counted only after its report, so the first report still sees a player who has
  // never paid: first time YES and -1 days. Counting before reporting would turn both around.
  const auto buy = [this] {
    watch.events.clear();
    AppEventManager::Instance().SendPurchaseEvents({.popupType = PurchaseTypeOfPopup::Regual_Coin_Store,
                                                    .productType = CoinPurchasedProductType::Candy_Bundle,
                                                    .userCoinBefore = 7,
                                                    .getCoin = 50,
                                                    .listIndexByPosition = 2,
                                                    .priceDollar = 4.99f,
                                                    .iid = 12});
    PlayerDataManager::Instance().CountPurchase();
    PlayerDataManager::Instance().SavePayInfo();
  };
  buy();
  EXPECT_THAT(watch.NamesOf("analytics"), ElementsAre("COIN_PURCHASED_M", "PURCHASES_M", "COIN_EARNED_M",
                                                      "FIRST_TIME_PURCHASE_M", "PURCHASE_FUNNEL_CONFIRMED_M_1"));
  ExpectEvent(
      "PURCHASES_M", 4.99,
      {{"IS_FIRST_TIME_PURCHASE", "YES"}, {"PRODUCT_TYPE", "Candy Bundle"}, {"PLAYER_DAYS_SINCE_LAST_PURCHASE", -1}});
  // The balance is worked out from the purchase's own figures, 7 coins before and 50 bought, which
  // gives 57.
  ExpectEvent("COIN_EARNED_M", 50, {{"PLAYER_COIN_BALANCE_AFTER_EVENT", 57}, {"IS_THIS_LEVEL_EVER_CLEARED", "N/A"}});
  // The time of day is given by its half hour, so 14:47 becomes 14:30.
  ExpectEvent("FIRST_TIME_PURCHASE_M", 0,
              {{"PRODUCT_ID_INTERNAL", "12"},
               {"PLAYER_DATE_OF_INSTALL", "20260302"},
               {"TIME_STAMP_DAY", "MON"},
               {"TIME_STAMP_TIME_IN_A_DAY", "14:30"}});

  // Thirty hours lead to 20:47 on 3 March. That is 1 day since the purchase but 2 since the
  // install, although both fell on the same day: the install's count runs one higher.
  Clock().Advance(std::chrono::hours(30));
  buy();
  EXPECT_EQ(watch.Count("FIRST_TIME_PURCHASE_M"), 0);
  ExpectEvent("PURCHASES_M", 4.99, {{"IS_FIRST_TIME_PURCHASE", "NO"}, {"PLAYER_DAYS_SINCE_LAST_PURCHASE", 1}});
  ExpectEvent("COIN_EARNED_M", 50, {{"PLAYER_DAYS_SINCE_INSTALL", 2}});
}

// Before the first purchase there are no days since one; its own success counts from that purchase.
TEST_F(AppEventTest, TheFunnelOfAFirstPurchaseCountsFromNoPurchaseAndThenFromIt) {
  Boot("--pref LastDailyBonus=2099-01-01");
  Do("wait 3");
  PopupManager::Instance().Open(PopupType::PopupShopCoin);
  Do({"wait 1.2", "tap Coin1/Button_Buy", "wait .5", "tap Cancel", "wait 1.2"});
  Do({"tap Coin1/Button_Buy", "wait .5", "tap Buy", "wait 1.2"});
  std::vector<std::pair<std::string, int>> funnel;
  for (const Json& event : watch.events) {
    const std::string name = event["event"];
    // The 16 characters cut off are the common prefix with its underscore. The default of -99
    // marks an event without the parameter, which could not be told from a real -1 otherwise.
    if (name.starts_with("PURCHASE_FUNNEL"))
      funnel.emplace_back(name.substr(16), event["parameters"].value("PLAYER_DAYS_SINCE_LAST_PURCHASE", -99));
  }
  // Cancelling stores no purchase, so the second click still reports -1.
  EXPECT_THAT(funnel,
              ElementsAre(Pair("POPUP_SHOWN_M_1", -1), Pair("BUTTON_CLICKED_M_1", -1), Pair("CANCELED_M_1", -1),
                          Pair("BUTTON_CLICKED_M_1", -1), Pair("CONFIRMED_M_1", -1), Pair("CONVERSION_RATE_M_1", 0)));
}

// A stored purchase count whose date is missing gives no days since the purchase, rather than the days since 1970.
TEST_F(AppEventTest, TheDaysSinceTheLastPurchaseCountFromItsStoredDate) {
  const std::pair<const char*, int> cases[] = {
      {"--pref P_Count=0", -1},
      {"--pref P_Count=2", -1},
      {"--pref P_Count=2 --pref P_Date=1780826400", 3},  // 2026-06-07, 10:00 UTC
  };
  for (const auto& [stored, days] : cases) {
    Boot(fmt::format("--now 2026-06-10T10:00:00 {}", stored));
    AppEventParameters parameters;
    AppEventCommonParameters::SetParam(parameters, ParamType::PLAYER_DAYS_SINCE_LAST_PURCHASE);
    EXPECT_EQ(parameters.at("PLAYER_DAYS_SINCE_LAST_PURCHASE"), AppEventValue(days)) << stored;
  }
}

// The free spin stores its day as the wheel starts; its report still counts from the free spin before.
TEST_F(AppEventTest, AFreeSpinReportsTheDaysSinceTheOneBefore) {
  Boot("--now 2026-03-02T10:00:00");
  // The first free spin of an install reports 1 day. The clock then moves 72 hours, so the second
  // reports 3.
  for (const int days : {1, 3}) {
    Do({"wait 3", "tap FreeSpin", "wait 10"});
    const Json spin = watch.Last("DAILY_SPIN_COLLECTED");
    // The value can carry a fraction for the time spent playing: the 13 seconds waited here are
    // about 0.00015 of a day, well within the tolerance.
    EXPECT_NEAR(spin["value"].get<double>(), days, .01);
    EXPECT_EQ(spin["parameters"]["DAYS_SINCE_LAST_BONUS_COLLECTED"], days);
    Do({"clock 72", "restart"});
  }
}

TEST_F(AppEventTest, AnImpossibleStockSilencesThePlayerFromTheNextSessionOn) {
  Do("wait 2");
  auto& player = PlayerDataManager::Instance();
  player.UpdateBoosterData(BoosterType::Hammer, 0);
  player.IncreaseBoosterData(BoosterType::Hammer, 1000, ItemEarnedBy::Metagame__x__Tree_Reward);
  // The stock reported is the one from before the gift. This event still goes out although the
  // player now holds 1000, because the stock is judged when a session starts.
  ExpectEvent("INGAME_ITEM_EARNED_M", 1000, {{"NUMBER_OF_THIS_ITEM_IN_STOCK", 0}, {"ITEM_TYPE", "Magic Hammer"}});
  watch.events.clear();
  // A little over two hours away begins a new session, and with 1000 hammers that session reports
  // nothing.
  Do("background 7300");
  EXPECT_THAT(watch.NamesOf("analytics"), ElementsAre());

  // With 999 the reports return at the next session, so silence is not permanent and the limit
  // lies between 999 and 1000. The 7300 seconds away are reported as 2 hours.
  player.UpdateBoosterData(BoosterType::Hammer, 999);
  Do("background 7300");
  EXPECT_THAT(watch.NamesOf("analytics"), ElementsAre("PLAYER_SESSION_START_M", "SEGMENT_UA_SOURCE_M"));
  ExpectEvent("PLAYER_SESSION_START_M", nullptr,
              {{"PLAYER_HOURS_SINCE_LAST_SESSION_END", 2}, {"SESSION_STARTED_AS", "Resumed"}});
}

TEST_F(AppEventTest, TheDailyStatusGoesOutAtTheFirstLaunchOfANewDay) {
  Boot("--now 2026-03-02T23:58:00");
  Do({"wait 1", "restart", "wait 1"});
  EXPECT_EQ(watch.Count("DAILY_PLAYER_STATUS_M_2"), 0);
  // Three minutes away carry the clock from about 23:58 to 00:01. The restart then gives the new
  // day its first launch, while the earlier restart fell on the same day and sent nothing.
  Do({"background 180", "restart", "wait 1"});
  EXPECT_EQ(watch.Count("DAILY_PLAYER_STATUS_M_2"), 1);
}

TEST(AppEventLabels, SpellOutTheirPunctuation) {
  // The marks x, y and z become a colon, a dash and a plus. They have to be replaced before single
  // underscores turn into spaces, or they would no longer be recognised.
  const std::pair<const char*, const char*> cases[]{
      {"Timed_Replenish__x__While_Gone", "Timed Replenish : While Gone"},
      {"Friend_Help__y__Normal", "Friend Help - Normal"},
      {"Free__z_5_Moves", "Free +5 Moves"},
      {"NULL", "N/A"},
  };
  for (const auto& [name, label] : cases) EXPECT_EQ(AppEventManager::GetLogTypeString(name), label);
}

}  // namespace

}  // namespace plosk
