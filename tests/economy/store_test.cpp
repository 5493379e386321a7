/*
 * Plays through the coin shop, the offers and the purchases with scripted taps and waits, then
 * compares the player's stock, the stored preferences and the popup on top. Arrive starts the game
 * with stored values and settings given on its command line, and a purchase is measured as the
 * gain over a stock noted before it. Settings and the clock are changed between steps to let the
 * store fail or a day pass. A restart within a test shows what was really written to the disk and
 * whether anything is granted again. The online tests add a game server that can give wrong
 * answers or go away.
 */
#include "ads/ad_network_manager.hpp"
#include "economy/economy_test.hpp"
#include "economy/economy_widgets.hpp"
#include "economy/offers/offer_popups.hpp"
#include "economy/store/iap_manager.hpp"
#include "engine/drawing/screen.hpp"
#include "engine/services/settings.hpp"
#include "gameloop/game_main.hpp"
#include "playerdata/offer_data.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "shell/ui/ui_manager.hpp"
#include "support/on_screen.hpp"
#include "support/watched_backend.hpp"

namespace plosk {
namespace {

using Pop = PopupType;

// The store's English names stay as they are recorded; only what the player reads changes.
TEST(PackNames, ShowInThePlayersLanguage) {
  // English is the control: there the shown name must equal the recorded one. In Arabic and
  // Japanese a name that comes back unchanged counts as untranslated and fails.
  for (const char* language : {"en", "ar", "ja"}) {
    const Engine engine({.language = language});
    for (const CatalogueEntry& entry : Catalogue()) {
      const std::string& name = entry.goods.name;
      if (name.empty()) continue;
      if (language == std::string_view("en")) {
        EXPECT_EQ(widgets::ShownName(name), name);
      } else {
        EXPECT_NE(widgets::ShownName(name), name) << name << " in " << language;
      }
    }
  }
}

// The rows of goods are indexed by the numeric value of the product, so a new product needs its
// row at the same place. The first number is coins and the next ones are boosters, beginning with
// Booster_0; numbers left out mean no gain. The whole stock is compared, so goods granted beyond
// the row fail as well as missing ones.
TEST_F(EconomyTest, EveryProductGrantsExactlyItsGoodsOnce) {
  // clang-format off
  const Stock goods[] = {
      {60}, {143}, {228}, {338}, {750}, {20, 1, 1, 1, 1},
      {40, 0, 8}, {20, 8}, {25, 0, 0, 8}, {25, 0, 0, 0, 8}, {80, 2, 2, 2, 2},
      {20, 1, 1, 1, 1, 1, 1, 1}, {100, 1, 1, 1, 1, 1, 1, 1}, {300, 2, 2, 2, 2, 3, 3, 3}, {500, 2, 2, 2, 2, 3, 3, 3},
      {1000, 3, 3, 3, 3, 5, 5, 5},
      {10, 1, 1, 1, 1}, {30, 2, 1, 1, 1}, {70, 1, 1, 2, 2}, {110, 1, 2, 1, 1}, {150, 2, 2, 2, 2},
      {400}, {700}, {}, {100, 1, 1, 1, 1}, {300, 2, 2, 2, 2}, {500, 3, 3, 3, 3},
      {250, 3, 3, 3, 3}, {25, 1, 0, 0, 0, 0, 1, 1}, {250, 3, 3, 3, 3}, {25, 1, 0, 0, 0, 0, 1, 1}};
  // clang-format on
  ASSERT_EQ(std::size(goods), Catalogue().size());
  Arrive();
  for (const StoreProductType product : AllOf<StoreProductType>()) {
    const Stock before = StockNow();
    // The order stays open until Buy is tapped below. That is what the refused Coin5 order in
    // between relies on, and its goods must not show up in the gain.
    ASSERT_TRUE(Order::For(product).Place({}));
    EXPECT_FALSE(Order::For(StoreProductType::Coin5).Place({})) << "a second purchase while one is open";
    Do({"wait .4", "tap Buy", "wait .4"});
    EXPECT_EQ(GainSince(before), goods[ToInt(product)]) << NameOf(product);
    // The purchases add up within one run, so NoAds must stay off up to the first product from
    // Adfree_os on and remain on afterwards. The order of the enum is therefore part of what is
    // tested.
    EXPECT_EQ(AdNetworkManager::Instance().NoAds, product >= StoreProductType::Adfree_os);
  }
  const Stock bought = StockNow();
  // A purchase still held as unfinished would be granted again at the next start, so an unchanged
  // stock after the restart shows that they were all closed. The count of 31 is one payment for
  // each row of the table.
  Do({"restart", "wait 2"});
  EXPECT_EQ(StockNow(), bought);
  EXPECT_EQ(player().PayCount, 31);
  EXPECT_EQ(log.Count("receipt-"), 0);
}

TEST_F(EconomyTest, CountsOutOfRangeOnTheDiskAreMendedAndCountersStopAtTheirTop) {
  constexpr int kTop = std::numeric_limits<int>::max();
  // A booster and the coins are stored below zero, and three counters at the largest int. One more
  // step on such a counter would be signed overflow, which C++ leaves undefined.
  Arrive(
      fmt::format("--pref Booster_0=-50 --pref CCC=-7 --pref P_Count={0} --pref lastLevelStreakFailCount={0} "
                  "--pref CountFailStreak={0}",
                  kTop));
  // The two negative values are read as 0, while the boosters with nothing stored show 1.
  EXPECT_EQ(StockNow(), (Stock{0, 0, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(log.Count("the stored Booster_0 of -50 is out of range, and is read as 0"), 1);
  ASSERT_TRUE(Order::For(StoreProductType::Coin1).Place({}));
  Do({"wait .4", "tap Buy", "wait .4"});
  EXPECT_EQ(StockNow(), (Stock{60, 0, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(player().PayCount, kTop);

  Do("level 3");
  // With a single move left, autoplay soon loses the level, and that loss is what would push both
  // streak counters past their top.
  GameMain::main->SetMoveCount(1);
  Do({"autoplay", R"(expect level.result "lost")", R"(await popups has "PopupGameOverCollectInfo")", "wait 2.5",
      "tap Close", R"(await scene "Lobby")"});
  EXPECT_EQ(player().lastLevelStreakFailCount, kTop);
  EXPECT_EQ(Prefs().GetInt("CountFailStreak"), kTop);
  // The restart shows that the mended coins and the capped counter were also stored that way: 0
  // coins plus the pack of 60.
  Do({"restart", "wait 2"});
  EXPECT_EQ(StockNow()[0], 60);
  EXPECT_EQ(player().PayCount, kTop);
}

TEST_F(EconomyTest, TheDoubleShopDoublesAHugePackWithoutWrappingIt) {
  Arrive("--pref P_DoubleShop=1");
  // Twice two billion is four billion, more than the 2147483647 an int can hold, so the player
  // must end with exactly that top and not with a wrapped, negative number.
  ServerDataTable::Instance().m_dicTableCoin.front().coin = 2'000'000'000;
  ASSERT_TRUE(Order::For(StoreProductType::Coin1, CoinShopType::DoubleCoin).Place({}));
  Do({"wait .4", "tap Buy", "wait .4"});
  EXPECT_EQ(player().Coin, std::numeric_limits<int>::max());
}

TEST_F(EconomyTest, APurchaseLeftOverFromTheLastRunIsGrantedAndAnUnknownOneIsKept) {
  Arrive("--pref StandInUnconsumed=pack_hammer_os,mystery,quendle_coin_1_os,");
  Do({"restart", "wait 2"});
  // The hammer pack brings 20 coins and 8 hammers on top of the first one, and the coin pack
  // counts double here: 20 + 2 * 60 = 140 coins and 9 hammers. The restart before this line would
  // raise the numbers again if a granted purchase were still listed.
  EXPECT_EQ(StockNow(), (Stock{20 + 2 * 60, 9, 1, 1, 1, 1, 1, 1}));
  EXPECT_TRUE(PopupBoosterPack::IsBought(BoosterPackType::Hammer));
  EXPECT_FLOAT_EQ(player().PayTotalDollar, 4.99f + 5.99f);
  // The granted names leave the list; the unknown one stays with its closing comma.
  EXPECT_EQ(Prefs().GetString("StandInUnconsumed"), "mystery,");
}

// One product's name may end another's, as the VIP bundle's ends the VVIP bundle's.
TEST_F(EconomyTest, LeftOverPurchasesWhoseNamesEndAlikeAreEachGrantedOnce) {
  // The shorter name is contained in the longer one. Cutting it out of the list wherever it occurs
  // would leave a lone "v" behind instead of the empty string.
  Arrive("--pref StandInUnconsumed=vip_bundle_os,vvip_bundle_os,");
  EXPECT_EQ(Prefs().GetString("StandInUnconsumed"), "");
  const Stock granted = StockNow();
  Do({"restart", "wait 2"});
  EXPECT_EQ(StockNow(), granted);
}

TEST_F(EconomyTest, CancelAndFailureGrantNothingAndLeaveTheShopUsable) {
  Arrive("--setting store.purchase=fail");
  const Stock before = StockNow();
  PressPlus();
  // Backing out of the purchase leaves the shop on top, whereas a refusal by the store, as in the
  // next purchase, puts its own popup there.
  Purchase("Coin1/Button_Buy", "Cancel");
  EXPECT_EQ(Top(), Pop::PopupShopCoin);
  Purchase("CoinPackage_2/Button_Buy");
  EXPECT_EQ(Top(), Pop::PopupInAppPurchaseFailed);
  EXPECT_EQ(StockNow(), before);
  Back();
  // The setting changes without a restart, so the very shop that saw the cancel and the failure
  // has to sell.
  Settings().Set("store.purchase", "accept");
  Purchase("CoinPackage_2/Button_Buy");
  // The stock was noted before the first try, so this gain covers all three tries and must hold
  // the goods of the accepted one alone.
  EXPECT_EQ(GainSince(before), (Stock{100, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(player().StepPackageIndex, 1);
}

TEST_F(EconomyTest, PlusOpensNoSecondShopOverAFailedPurchase) {
  Arrive("--setting store.purchase=fail");
  Open(Pop::PopupShopCoin);
  Purchase("Coin1/Button_Buy");
  EXPECT_EQ(PressPlus(), Pop::PopupInAppPurchaseFailed);
}

TEST_F(EconomyTest, AShopOverTheDailySpinLeavesTheCoinBarUnderLaterPopups) {
  Arrive();
  Open(Pop::PopupEventDailySpinReward);
  Open(Pop::PopupShopCoin);
  Back();
  Back();
  Open(Pop::PopupConnectionLost);
  // A popup covers the coin bar, which takes AddCoin off the list of buttons. A bar left raised by
  // the closed shop would still offer it here.
  Do(R"(expect buttons lacks "AddCoin")");
}

TEST_F(EconomyTest, PlusWaitsForAHungStoreRestartsAFailedOneAndKnowsWhenOffline) {
  Arrive("--setting store.start=hang");
  // The wait for the store ends between 14.5 and 16.5 seconds after the tap: nothing is shown at
  // the first check, and the connection popup at the second.
  Do({"tap AddCoin", "wait 14.5"});
  EXPECT_EQ(Top(), Pop::PopupNone);
  Do("wait 2");
  EXPECT_EQ(Top(), Pop::PopupConnectionLost);
  Back();
  // The store still hangs, so the game is started over in the middle of this second wait.
  Do("tap AddCoin");

  Arrive("--setting store.start=fail");
  EXPECT_EQ(PressPlus(), Pop::PopupConnectionLost);
  Back();
  // A failed start is not final: once the store can start, the next press of the plus must open
  // the shop without a restart.
  Settings().Set("store.start", "ready");
  EXPECT_EQ(PressPlus(), Pop::PopupShopCoin);

  Arrive("--setting reachability.offline=true");
  EXPECT_EQ(PressPlus(), Pop::PopupConnectionLost);
}

TEST_F(EconomyTest, TheFirstCoinPurchaseOpensTheDoubleShopForOneVisit) {
  Arrive();
  ASSERT_EQ(PressPlus(), Pop::PopupShopCoin);
  Purchase("Coin1/Button_Buy");
  Do({"wait 4", R"(expect popups ["PopupCoinDoubleShop"])"});
  Purchase("Coin2/Button_Buy");
  Do("wait 4");
  // The first pack counts once and the second, bought in the double shop, twice: 60 + 2 * 143 =
  // 346.
  EXPECT_EQ(player().Coin, 60 + 2 * 143);
  Back();
  // Closing the double shop ends the visit, so the plus leads to the ordinary shop again.
  EXPECT_EQ(PressPlus(), Pop::PopupShopCoin);
}

TEST_F(EconomyTest, TheFreeCoinsComeBackTheNextDay) {
  // The shop is closed and opened anew for each question, so the answer comes from a freshly
  // opened popup and not from one left over from before.
  const auto areOffered = [this] {
    popups().CloseAllPopup();
    Open(Pop::PopupShopCoin);
    return popups().CurrentPopup()->node.Find("DailyFreeCoin") != nullptr;
  };
  // The start is five minutes before midnight, so the five minutes added later reach the next day.
  // The offer returns with the calendar day, not after 24 hours.
  Arrive("--now 2026-03-02T23:55:00");
  ASSERT_TRUE(areOffered());
  Do({"tap DailyFreeCoin", "wait 7", "tap CloseAd", "wait 2", "expect coins 2"});
  EXPECT_FALSE(areOffered());
  Clock().Advance(std::chrono::minutes(5));
  EXPECT_TRUE(areOffered());
}

TEST_F(EconomyTest, ARewardedAdThatHasNoVideoToShowSaysSoAndOneClosedEarlyDoesNot) {
  const auto isWaiting = [] { return UIManager::Instance().IsModalLoading; };
  const auto tapFreeCoins = [this] {
    popups().CloseAllPopup();
    Open(Pop::PopupShopCoin);
    Do({"tap DailyFreeCoin", "wait 1"});
  };
  // Networks that take their time: to find no video, or to find one that then fails at once.
  for (const auto [outcome, searching] : {std::pair("no-fill", true), std::pair("broken", false)}) {
    SCOPED_TRACE(outcome);
    Arrive(fmt::format("--setting ads.outcome={} --setting ads.delay=2", outcome));
    tapFreeCoins();
    // One second after the tap, with a delay of two, the loading cover is up only for the network
    // that finds no video. Both cases must still end in the same notice, with the cover gone, no
    // coins and the offer still there.
    EXPECT_EQ(isWaiting(), searching);
    Do("wait 12");
    ASSERT_EQ(Top(), Pop::PopupCommonInfo);
    EXPECT_TRUE(Shows("No video is available right now. Please try again later."));
    EXPECT_FALSE(isWaiting());
    Do({"tap OK", "wait 1", "expect coins 0", R"(expect buttons has "DailyFreeCoin")"});
  }
  Arrive();
  popups().CloseAllPopup();
  Open(Pop::PopupShopCoin);
  // The ad is closed after one second instead of the seven that earn the coins in the test above.
  // The player chose this, so there is no reward and no notice.
  Do({"tap DailyFreeCoin", "wait 1", "tap CloseAd", "wait 2", "expect coins 0"});
  EXPECT_EQ(Top(), Pop::PopupShopCoin);
  EXPECT_FALSE(isWaiting());
}

TEST(Prices, GetABlankAfterALeadingSign) {
  // The blank goes in only where a currency sign opens the text and an amount follows: "US$5"
  // opens with letters and a lone "€" has no amount, so both stay. In UTF-8 the euro sign takes
  // several bytes, and the blank must come after the whole sign.
  const std::pair<const char*, const char*> cases[] = {{"$5.99", "$ 5.99"}, {"€5", "€ 5"}, {"5,99 €", "5,99 €"},
                                                       {"US$5", "US$5"},    {"€", "€"},    {"", ""}};
  for (const auto& [given, shown] : cases) EXPECT_EQ(IAPManager::GetPrettyLocalizedPriceString(given), shown);
}

TEST_F(EconomyTest, TheStarterPackRunsOutAndComesBackAfterItsPause) {
  // Level 19 is the last without the pack and level 20 the first with it.
  Arrive("--pref LocalGid=19");
  EXPECT_EQ(Top(), Pop::PopupNone);
  Arrive("--pref LocalGid=20");
  ASSERT_EQ(Top(), Pop::PopupStarterPack);
  Back();
  // Asking for the shop shows the pack first; the shop appears once the pack is closed.
  popups().OpenPopupShopCoin();
  Back();
  EXPECT_EQ(Top(), Pop::PopupShopCoin) << "the pack comes first for a player who is short of coins";
  Back();

  Do({"tap IconStarterPack", "wait 1"});
  // The time runs out while the pack is open, so the popup must close by itself and take its icon
  // along.
  Clock().Advance(std::chrono::hours(24));
  Do({"wait 1", "expect popups []", R"(expect buttons lacks "IconStarterPack")", "restart", "wait 3"});
  EXPECT_EQ(Top(), Pop::PopupNone);
  // Three days later the pack is back after a restart. This time it is bought, and the icon goes
  // at once.
  Clock().Advance(std::chrono::days(3));
  Do({"restart", "wait 3"});
  const Stock before = StockNow();
  Purchase("BuyPack");
  EXPECT_EQ(GainSince(before), (Stock{20, 1, 1, 1, 1}));
  Do({"expect popups []", R"(expect buttons lacks "IconStarterPack")"});
}

// The icon's pill is short, and type as tall as it would not fit the time between the clock and the pill's end.
TEST_F(EconomyTest, TheStarterPackIconShowsItsTimeAtFullSize) {
  Arrive("--pref LocalGid=20");
  Back();
  const Text& time = *Named("IconStarterPack", "Countdown").GetInChildren<Text>();
  EXPECT_THAT(time.Value(), testing::MatchesRegex("[0-9]+:[0-9]{2}:[0-9]{2}"));
  EXPECT_FALSE(IsShrunk(time)) << time.PreferredSize().x << " in " << time.node.Size().x;
}

TEST_F(EconomyTest, ASpecialOfferFollowsFourLossesAndAsksBeforeItGoes) {
  // Three losses in a row are one too few, four bring the offer.
  Arrive("--pref lastLevelStreakFailCount=3 --pref OpenStartPackBuyAbled=1");
  EXPECT_EQ(Top(), Pop::PopupNone);
  Arrive("--pref lastLevelStreakFailCount=4 --pref OpenStartPackBuyAbled=1");
  ASSERT_EQ(Top(), Pop::PopupSpecialOffer_2);
  // Close first asks back, and OK keeps the offer open, since the purchase follows in the same
  // popup. Negative, used in the next test, lets it go.
  Do({"tap Close", "wait 1", "tap OK", "wait 1"});
  Purchase("BuyPack");
  Do({"expect popups []", "expect coins 300"});
  EXPECT_TRUE(Prefs().GetString("OfferData").ends_with("_1_"));
}

TEST_F(EconomyTest, ASpecialOfferKeepsTheLevelItWasEarnedAtAndItsPaceAcrossRestarts) {
  // A streak stored without the level that was played: it can only have been earned on the highest open level.
  Arrive("--pref lastLevelStreakFailCount=4 --pref P_Count=1 --pref OpenStartPackBuyAbled=1 --pref LocalGid=57");
  ASSERT_EQ(Top(), Pop::PopupSpecialOffer_2);
  Do({"tap Close", "wait 1", "tap Negative", "wait 1"});
  // The record holds the offer, its level and whether it was bought: offer 2, level 57, not
  // bought.
  EXPECT_EQ(Prefs().GetString("OfferData"), "2_57_0_");
  Do({"restart", "wait 3"});
  EXPECT_EQ(Top(), Pop::PopupNone) << "the next offer is thirty levels away";

  Arrive("--pref P_Count=1 --pref OpenStartPackBuyAbled=1 --pref LocalGid=90 --pref OfferData=2_57_0_");
  // Level 87 is played while 90 is the highest open level, and the record must name 87. It is also
  // the first level at which an offer is due again, 57 + 30.
  Do("level 87");
  Prefs().SetInt("lastLevelStreakFailCount", 4);
  Do({"restart", "wait 3"});
  ASSERT_EQ(Top(), Pop::PopupSpecialOffer_2);
  EXPECT_EQ(Prefs().GetString("OfferData").substr(0, 5), "2_87_");
  Do({"tap Close", "wait 1", "tap Negative", "wait 1", "restart", "wait 3"});
  EXPECT_EQ(Top(), Pop::PopupNone);
}

TEST_F(EconomyTest, AnEmptyBoosterOffersItsPackUntilItIsBoughtAndThenItsShop) {
  Arrive(fmt::format("--pref LocalGid=19 --pref Booster_{}=0", ToInt(BoosterType::Hammer)));
  PlayRandom();
  Do({"wait 1", "tap Hammer", "wait 1.2"});
  ASSERT_EQ(Top(), Pop::PopupBoosterPackHammer);
  const Stock before = StockNow();
  Purchase("BuyPack");
  EXPECT_EQ(GainSince(before), (Stock{20, 8}));
  EXPECT_EQ(Top(), Pop::PopupInGameItemStore);
  Back();
  // The hammers are emptied again after the pack was bought, so the next tap has to go straight to
  // the item shop.
  player().UpdateBoosterData(BoosterType::Hammer, 0);
  Do({"tap Hammer", "wait 1.2"});
  EXPECT_EQ(Top(), Pop::PopupInGameItemStore);
}

TEST_F(EconomyTest, AnEmptyBoostersShopsHangTheCoinBarBelowTheMoves) {
  const auto expectClear = [](std::string_view popup) {
    const Node& coins = Named("CoinBar", "Panel");
    for (const Node* covered : {&Named("GamePanel", "MoveInfo"), &Named(popup, "Ribbon")})
      EXPECT_FALSE(Overlap(coins, *covered)) << popup << ' ' << covered->name;
    // The middle of the screen is the origin, so its lower edge lies at minus half the height and
    // the card may not reach below it.
    EXPECT_GE(OnScreen(Named(popup, "Card")).min.y, -Screen().VisibleSize().y / 2) << popup;
  };
  for (const char* size : {"640x960", "640x1136"}) {
    SCOPED_TRACE(size);
    Arrive(fmt::format("--size {} --pref LocalGid=19 --pref Booster_{}=0", size, ToInt(BoosterType::Hammer)));
    PlayRandom();
    Do({"wait 1", "tap Hammer", "wait 1.2"});
    ASSERT_EQ(Top(), Pop::PopupBoosterPackHammer);
    expectClear("PopupBoosterPackHammer");
    Purchase("BuyPack");
    ASSERT_EQ(Top(), Pop::PopupInGameItemStore);
    expectClear("PopupInGameItemStore");
  }
}

TEST_F(EconomyTest, OnlyADeviceWithoutANetworkKeepsAnEmptyBoosterFromOfferingMore) {
  using enum BoosterType;
  // Without a game server to answer, the network is there all the same.
  for (const bool offline : {false, true}) {
    SCOPED_TRACE(offline ? "offline" : "no game server");
    Arrive(fmt::format("--pref LocalGid=19 --pref CCC=10 --pref Booster_{}=0 --pref Booster_{}=0 {}", ToInt(Hammer),
                       ToInt(Shuffle), offline ? "--setting reachability.offline=true" : ""));
    PlayRandom();
    Do({"wait 1", "tap Hammer", "wait 1.2"});
    EXPECT_EQ(Top(), offline ? Pop::PopupConnectionLost : Pop::PopupBoosterPackHammer);
    popups().CloseAllPopup();
    Do({"wait .5", "tap Shuffle", "wait 1.2"});
    EXPECT_EQ(Top(), offline ? Pop::PopupConnectionLost : Pop::PopupNone);
    // With a network the empty Shuffle opens no popup and costs three coins, 10 - 3 = 7. Offline
    // the tap spends nothing.
    EXPECT_EQ(player().Coin, offline ? 10 : 7);
  }
}

// Adds a game server to the economy tests, which hand its address to the game through the backend
// setting.
class OnlineEconomyTest : public EconomyTest, protected WatchedBackend {};

// The reachability probe runs every 30 seconds.
TEST_F(OnlineEconomyTest, AStoreThatFailedToStartTriesAgainWhenTheServerAnswersAgain) {
  Arrive("--setting store.start=fail --setting reachability.offline=true --setting backend=" + server->Url());
  // A wait of 31 seconds lets one probe pass, so each step below gives the game one chance to
  // notice the change before it.
  Do("wait 31");
  ASSERT_TRUE(IAPManager::Instance().IsStoreInitFailed);
  Settings().Set("store.start", "ready");
  Do("wait 31");
  EXPECT_TRUE(IAPManager::Instance().IsStoreInitFailed) << "no answer yet, so no new try";
  Settings().Set("reachability.offline", false);
  Do("wait 31");
  EXPECT_TRUE(IAPManager::Instance().IsStoreInitialized);
}

TEST_F(OnlineEconomyTest, AWonLevelOffersItsStepPackageOnlyWhileTheGameServerItselfAnswers) {
  const std::string backend = "--setting backend=" + server->Url();
  // The popup is opened anew for each question, because an open one may still show the package
  // from an earlier state.
  const auto offersPackage = [this] {
    popups().CloseAllPopup();
    Open(Pop::PopupGameClearNew);
    return popups().CurrentPopup()->node.Find("Package") != nullptr;
  };
  Arrive(backend);
  EXPECT_TRUE(offersPackage());
  // The server still answers, but with text that is not the game's, so being reachable alone must
  // not be enough.
  Sabotage([](const auto&) { return backend::Answer{"Please log in"}; });
  Do("wait 31");
  EXPECT_FALSE(offersPackage()) << "an answer from something else";
  // The address was copied into the string above, so the game can still be pointed at the server
  // after it is gone.
  server.reset();
  Arrive(backend);
  EXPECT_FALSE(offersPackage()) << "no game server";
}

TEST_F(EngineTest, SpecialOffersRotateByWhatWasBought) {
  struct Case {
    const char* stored;
    int level, offer;
  };
  // An offer not bought returns after 30 levels, 57 + 30 = 87, and level 86 gets none. After a
  // purchase 20 levels are enough, 57 + 20 = 77, and offer 3 follows offer 2, while 3 is followed
  // by itself. With no record, or one whose level is no number, level 57 starts at offer 2.
  const Case cases[] = {{"", 57, 2},        {"", 100, 1},       {"2_x_1_", 57, 2},  {"2_57_0_", 86, 0},
                        {"2_57_0_", 87, 2}, {"2_57_1_", 76, 0}, {"2_57_1_", 77, 3}, {"3_57_1_", 77, 3}};
  for (const auto& [stored, level, offer] : cases) {
    Prefs().SetString("OfferData", stored);
    OfferData data;
    data.Init();
    // Whether an offer is due is asked before SetOffer changes the data; 0 in the table stands for
    // none due.
    const bool due = data.IsActiveOffer(level);
    data.SetOffer(level);
    EXPECT_EQ(due ? data.PurchaseOfferId : 0, offer) << stored << " at " << level;
  }
}

}  // namespace
}  // namespace plosk
