/*
 * Seasonal events are played with a simulated clock: the dates on which they run, the party time
 * streak, the two slot machines and the roulette. A game test starts in the lobby, opens or wins
 * its way to a popup and presses its buttons. Slot prizes are worked out from the change in the
 * player's stock, whose first entry is coins, so the price of a paid spin has to be added back.
 * Random outcomes are checked by rules that hold for any of them, or made certain by replacing the
 * prizes.
 */
#include "economy/economy_test.hpp"
#include "economy/events/event_local_data.hpp"
#include "economy/events/event_server_data.hpp"
#include "economy/events/lobby_controllers.hpp"
#include "economy/events/party_time.hpp"
#include "economy/roulette/roulette_rules.hpp"
#include "economy/slots/slot_game_reel.hpp"
#include "economy/slots/slot_rules.hpp"
#include "engine/input/input.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "support/on_screen.hpp"

namespace plosk {
namespace {

using Pop = PopupType;

class LiveEventTest : public EconomyTest {
 protected:
  void WinLevel(int number) {
    PlayRows({"N1 N2 N3 N4"}, {{"collect", "N5:3"}, {"moves", 1}});
    // The board is the same small one each time; the number written here, after it has begun,
    // decides which level the win counts for.
    MapData::main->gid = number;
    Do({kSpareMove, "settle"});
    RunUntil([] { return Top() != Pop::PopupNone && Top() != Pop::PopupGameMessageStart && game().outOfGame; });
    Do("wait 1.2");
  }

  // Returns what the reels stopped on.
  std::vector<ServerItemIndex> Spin(std::string_view button) {
    // The machine must be the top popup when this is called. It is held while the reels turn, and
    // whatever opens above it is closed until it is on top again; the back key pressed during the
    // spin must not close it.
    const Ref<Popup> machine = popups().CurrentPopup();
    Do({fmt::format("tap {}", button), "wait 1", "key escape"});
    RunUntil([] { return !Input().IsLocked(); });
    while (popups().CurrentPopup() != machine.Get()) popups().Close();
    Do("wait .1");
    std::vector<ServerItemIndex> line;
    for (SlotGameReel* reel : machine->node.GetAllInChildren<SlotGameReel>()) line.push_back(reel->Showing());
    return line;
  }
};

TEST_F(LiveEventTest, EventsRunOnlyInsideTheirWindows) {
  using enum eEventKey;
  struct Case {
    eEventKey key;
    const char* now;
    int level;
    bool runs;
  };
  // The cases stand close to the limits, which come out as 17 October to 2 November and 10 to 23
  // March, both from level 5, and party time at the weekend from level 21: 7 March 2026 is a
  // Saturday and the 9th a Monday.
  const Case cases[] = {
      {HALLOWEEN, "2026-10-16 23:59", 5, false},       {HALLOWEEN, "2026-10-17 00:01", 5, true},
      {HALLOWEEN, "2026-10-17 00:01", 4, false},       {HALLOWEEN, "2027-11-02 23:59", 5, true},
      {HALLOWEEN, "2027-11-03 00:01", 5, false},       {SAINTPATRICK, "2026-03-09 23:59", 5, false},
      {SAINTPATRICK, "2026-03-10 00:01", 5, true},     {SAINTPATRICK, "2026-03-24 00:01", 5, false},
      {EVENTPARTYTIME, "2026-03-07 00:01", 20, false}, {EVENTPARTYTIME, "2026-03-07 00:01", 21, true},
      {EVENTPARTYTIME, "2026-03-09 00:01", 21, false}, {EVENTPARTYTIME, "2026-03-15 23:50", 21, true}};
  Arrive();
  for (const auto& [key, now, level, runs] : cases) {
    Clock().Simulate(*DateTime::Parse(now));
    player().CurrentLevelNo = level;
    ControllerFirstLobby::Refresh();
    Do("wait .5");
    EXPECT_EQ(CommonUserLocalData::Current().GetDataKey(key).IsEventOn, runs) << NameOf(key) << ' ' << now;
  }
}

TEST_F(LiveEventTest, PartyTimeRisesOnFirstClearsGivesItsGiftsAndEndsWithALoss) {
  Arrive("--now 2026-03-07T10:00:00 --pref LocalGid=21 --pref P_Count=1 --pref Rating=1 --pref NoAds=1");
  EXPECT_EQ(Top(), Pop::PopupPartyTimeAlert);
  WinLevel(21);
  EXPECT_EQ(PartyTime::Step(), 1);
  WinLevel(3);
  EXPECT_EQ(PartyTime::Step(), 1) << "a replay";

  // The 7th plus three days is a Tuesday, between two weekends; four more days reach Saturday the
  // 14th, when the event runs again.
  Clock().Advance(std::chrono::days(3));
  Do("wait .5");
  PartyTime::EndStreak();
  Clock().Advance(std::chrono::days(4));
  ControllerFirstLobby::Refresh();
  PartyTime::RaiseStreak();
  // This is set before the board begins, because its move count is already lower at the start. The
  // board has no bombs of its own, so those counted later are gifts.
  CommonServerDataTable::Current().partyTime.PartyTimeMoveDecreaseCount = 2;
  PlayRows({"N1 N2 N3 N4 N1 N2"}, {{"collect", "N5:3"}});
  EXPECT_EQ(game().MoveCount(), game().Level()->moveCount - 2) << "the event takes moves from every level";
  Do("wait 4");
  EXPECT_EQ(Count(ChipType::HBomb), 1);
  EXPECT_EQ(Count(ChipType::SimpleBomb), 1);

  Open(Pop::PopupGameOver);
  Back();
  EXPECT_EQ(PartyTime::Step(), 0);
}

TEST_F(LiveEventTest, BothSlotMachinesPayWhatTheirReelsShow) {
  const std::pair<const char*, Pop> machines[] = {{"10-20", Pop::PopupSlotGame}, {"03-12", Pop::PopupSaintPatrick}};
  // The item numbers stand in the order of the Stock entries, so the index of the entry that grew
  // gives the item: entry 1, the hammer, is 7.
  constexpr std::array kStockOrder{1, 7, 8, 17, 18, 19, 20, 21};
  for (const auto& [day, machine] : machines) {
    Arrive(fmt::format("--now 2026-{}T10:00:00 --pref LocalGid=6 --pref CCC=100", day));
    for (int spin = 1; spin <= 12; ++spin) {
      ASSERT_EQ(Top(), machine);
      // The day's first spin is free, and ten spins fill the gauge and make the eleventh free.
      // Free ones count as well, so after twelve it stands at 2/10.
      const bool free = spin == 1 || spin == 11;
      const Stock before = StockNow();
      const auto line = Spin(free ? "FreeSpin" : "Spin");
      Stock won = GainSince(before);
      // A paid spin that wins 10 coins changes the stock by 5, and adding the price of 5 gives 10.
      // Exactly one entry may then differ from zero.
      won[0] += free ? 0 : 5;
      const auto prize = std::ranges::max_element(won);
      EXPECT_EQ(std::ranges::count(won, 0), 7);
      EXPECT_EQ(ToInt(line[0]), kStockOrder[prize - won.begin()]);
      // Boosters and 50 coins or more show three alike, 10 to 49 coins two, and fewer coins one.
      EXPECT_EQ(std::ranges::count(line, line[0]), won[0] == 0 || won[0] >= 50 ? 3 : won[0] >= 10 ? 2 : 1);
    }
    EXPECT_TRUE(Shows("2/10"));
    Do({"restart", "wait 3", "expect popups []"});
    Clock().Advance(std::chrono::days(1));
    Do({"wait .5", machine == Pop::PopupSlotGame ? "tap IconHalloween" : "tap IconSaintPatrick", "wait 1"});
    Spin("FreeSpin");
    EXPECT_TRUE(Shows("3/10"));
  }
}

TEST_F(LiveEventTest, AWinThatReachesATenthLevelOpensTheMachineBeforeTheNextLevel) {
  Arrive("--now 2026-10-20T10:00:00 --pref LocalGid=9 --pref Rating=1 --pref NoAds=1");
  ASSERT_EQ(Top(), Pop::PopupSlotGame) << "the day's free spin";
  Back();
  WinLevel(9);
  ASSERT_EQ(Top(), Pop::PopupGameClearNew);
  popups().CurrentPopup()->OnEventOK();
  Do("wait 1.2");
  EXPECT_EQ(Top(), Pop::PopupSlotGame);
  Back();
  EXPECT_EQ(Top(), Pop::PopupGameStart);
}

// A prize of nothing, or of an item that the game does not know, would spin up and be shown as won, and give nothing.
TEST_F(LiveEventTest, AMachineDrawsOnlyThePrizesThatCanBeGiven) {
  Arrive("--now 2026-10-20T10:00:00 --pref LocalGid=6 --pref CCC=100");
  ASSERT_EQ(Top(), Pop::PopupSlotGame);
  const int coin = ToInt(ServerItemIndex::Coin), halloween = ToInt(eEventKey::HALLOWEEN);
  ResPacketLoadGameTable answer;
  answer.m_SPEC_EVENT_REWARD.emplace();
  // The three impossible prizes have a weight of 100 each and the good one 1, so a draw that
  // included them would hardly give 3 coins four times running. In two tables that makes six
  // refusals; the second id is the 5 of item 99.
  const std::tuple<int, int, int> prizes[] = {{coin, 0, 100}, {99, 5, 100}, {coin, -4, 100}, {coin, 3, 1}};
  for (const int table : {1, 2}) {
    for (const auto& [item, amount, prob] : prizes) {
      const int id = static_cast<int>(answer.m_SPEC_EVENT_REWARD->size()) + 1;
      answer.m_SPEC_EVENT_REWARD->push_back({id, halloween, table, item, amount, prob});
    }
  }
  ServerDataTable::Instance().SetTable(answer);
  EXPECT_EQ(log.Count("the slot prize"), 6);
  EXPECT_EQ(log.Count("the slot prize 2 is refused : 5 of item 99"), 1);
  for (const std::string_view button : {"FreeSpin", "Spin", "Spin", "Spin"}) {
    const Stock before = StockNow();
    Spin(button);
    EXPECT_EQ(GainSince(before)[0] + (button == "Spin" ? 5 : 0), 3) << button;
  }
}

TEST_F(LiveEventTest, OnlyTheSaintPatrickMachineGreysItsPaidSpinBesideAFreeOneAndLightsThePrizesRow) {
  const auto node = [](std::string_view name) { return popups().CurrentPopup()->node.Find(name); };
  const auto litRows = [&node] {
    std::vector<size_t> rows;
    for (size_t row = 0; row < kSaintPatrickPayRows; ++row) {
      if (const Node* light = node(fmt::format("PayRow{}", row)); light && light->IsActiveInHierarchy())
        rows.push_back(row);
    }
    return rows;
  };
  // Turns the change in stock back into the prize: with the price added, the largest entry is the
  // one won, and its position gives the item.
  const auto spinAndLookUp = [&](std::string_view button) {
    const Stock before = StockNow();
    Spin(button);
    Stock won = GainSince(before);
    won[0] += button == "Spin" ? ServerDataSlotEvent::costCoin : 0;
    constexpr std::array kStockOrder{1, 7, 8, 17, 18, 19, 20, 21};
    const auto most = std::ranges::max_element(won);
    return RewardItemData{static_cast<ServerItemIndex>(kStockOrder[most - won.begin()]), *most};
  };

  Arrive("--now 2026-03-12T10:00:00 --pref LocalGid=6 --pref CCC=100");
  ASSERT_EQ(Top(), Pop::PopupSaintPatrick);
  EXPECT_TRUE(node("Spin")->IsActiveInHierarchy());
  Do({R"(expect buttons has "FreeSpin")", R"(expect buttons lacks "Spin")"});
  std::vector<size_t> lit;
  EXPECT_EQ(litRows(), lit);
  for (const std::string_view button : {"FreeSpin", "Spin", "Spin", "Spin", "Spin", "Spin"}) {
    const RewardItemData prize = spinAndLookUp(button);
    SCOPED_TRACE(fmt::format("{} x{}", NameOf(prize.item_index), prize.value));
    // A prize without a row of its own keeps the last row lit.
    if (const std::optional<size_t> row = SaintPatrickPayRow(prize)) lit = {*row};
    EXPECT_EQ(litRows(), lit);
  }
  ASSERT_FALSE(lit.empty());
  // Every prize becomes the extra moves, which the pay table lacks, so the next spin is certain to
  // test that the last row stays lit.
  for (PacketDataSpecEventReward& row : CommonServerDataTable::Current().saint.SpecEventReward)
    row.item_index = ToInt(ServerItemIndex::PreBoosterPlusMove);
  Spin("Spin");
  EXPECT_EQ(litRows(), lit) << "the extra moves have no row";
  EXPECT_FALSE(node("FreeSpin")->IsActiveInHierarchy());

  Arrive("--now 2026-10-20T10:00:00 --pref LocalGid=6 --pref CCC=100");
  ASSERT_EQ(Top(), Pop::PopupSlotGame);
  EXPECT_FALSE(node("Spin")->IsActiveInHierarchy());
  Spin("FreeSpin");
  Do(R"(expect buttons has "Spin")");
  EXPECT_EQ(node("PayRow2"), nullptr);
}

TEST(SlotRules, TheSaintPatrickPayTableHasARowForCoinsBySizeAndForEachBoosterItLists) {
  using enum ServerItemIndex;
  // Coins fall into rows by amount: from 100 row 0, from 15 row 1, fewer row 2. A booster has a
  // row by its kind, and one without a row gives an empty optional.
  const std::pair<RewardItemData, std::optional<size_t>> cases[] = {{{Coin, 100}, 0},
                                                                    {{Coin, 99}, 1},
                                                                    {{Coin, 15}, 1},
                                                                    {{Coin, 14}, 2},
                                                                    {{Coin, 2}, 2},
                                                                    {{PreBoosterSimpleBomb, 1}, 3},
                                                                    {{BoosterCandyPack, 1}, 4},
                                                                    {{BoosterHBomb, 1}, 5},
                                                                    {{BoosterVBomb, 1}, 6},
                                                                    {{BoosterHammer, 2}, 7},
                                                                    {{PreBoosterHBomb, 1}, 8},
                                                                    {{BoosterShuffle, 1}, {}},
                                                                    {{PreBoosterPlusMove, 1}, {}},
                                                                    {{None, 0}, {}}};
  for (const auto& [prize, row] : cases)
    EXPECT_EQ(SaintPatrickPayRow(prize), row) << NameOf(prize.item_index) << prize.value;
}

TEST_F(LiveEventTest, AGameThatEndsWhileTheReelsTurnKeepsThePriceAndThePrizeTogether) {
  Arrive("--now 2026-10-20T10:00:00 --pref LocalGid=6 --pref CCC=100");
  Spin("FreeSpin");
  const Stock before = StockNow();
  const int cost = ServerDataSlotEvent::costCoin;
  Do({"tap Spin", "wait 1", fmt::format(R"(expect texts has "{}")", before[0] - cost), "restart", "wait 3"});
  const Stock gain = GainSince(before);
  // The text above showed the price as taken, so with the prize lost the sum would be exactly -5.
  // A single hammer makes it -4 and three coins -2, so anything above -5 shows that the prize was
  // kept.
  EXPECT_GT(std::accumulate(gain.begin(), gain.end(), 0), -cost);
  EXPECT_EQ(player().SlotLuckyGaugeValue, 2);
}

TEST_F(LiveEventTest, ShortOfCoinsTheMachineOffersItsTwoSalesAndThenTheShop) {
  Arrive("--now 2026-10-20T10:00:00 --pref LocalGid=6 --pref halloweenTime=2026-10-20T09:00:00_0_1");
  Do({"tap IconHalloween", "wait 1"});
  // The two sales give 25 and 250 coins. They are taken away again after each, so that the player
  // is short for the next try.
  for (const int coins : {25, 250}) {
    Do({"tap Spin", "wait 1.2"});
    ASSERT_EQ(Top(), Pop::PopupSlotSale);
    Purchase("BuyPack");
    Open(Pop::PopupConnectionLost);
    Do({"wait 4", R"(expect popups ["PopupSlotGame","PopupConnectionLost"])"});
    Back();
    EXPECT_EQ(player().Coin, coins);
    player().DecreaseCoin(coins);
  }
  Do({"tap Spin", "wait 1.2"});
  EXPECT_EQ(Top(), Pop::PopupCoinDoubleShop);
}

TEST_F(LiveEventTest, TheRouletteFollowsLevelFifteenAndSellsAtTheDiscountItStoppedOn) {
  Arrive("--now 2026-11-28T10:00:00 --pref LocalGid=15 --pref CCC=200 --pref BlackFriday2026=1 --pref Rating=1");
  WinLevel(15);
  ASSERT_EQ(Top(), Pop::PopupSeansonSpinEventBlackFriday);
  // The first spin is free; each retry costs a coin more than the last until the price stays at 5.
  for (const int cost : {0, 1, 2, 3, 4, 5, 5}) {
    const int coins = player().Coin;
    Do({cost == 0 ? "tap Spin" : "tap Retry", "key escape", "wait 7"});
    EXPECT_EQ(coins - player().Coin, cost);
  }
  // Eight slots of 45 degrees make a full turn, so whole turns drop out: 810 / 45 = 18, and 18 % 8
  // is slot 2.
  const int slot = std::lround(popups().CurrentPopup()->node.Find("Wheel")->Rotation() / 45) % 8;
  const Stock before = StockNow();
  Do({"tap BuyPack", "wait 4"});
  // The pack holds 55 coins and costs 110 less the discount: at 50 percent the price is 55 and the
  // coins come out even, at 30 percent it is 77, a change of -22.
  EXPECT_EQ(GainSince(before), (Stock{55 - 110 * (100 - roulette::kDiscounts[slot]) / 100, 1, 1, 1, 1, 3, 3, 3}));
  EXPECT_EQ(Top(), Pop::PopupGameClearNew);
}

TEST_F(LiveEventTest, TheRoulettesStruckOutPriceStandsClearOfTheButtons) {
  Arrive("--now 2026-11-28T10:00:00 --pref LocalGid=15 --pref CCC=200 --pref BlackFriday2026=1 --pref Rating=1");
  WinLevel(15);
  Do({"tap Spin", "key escape", "wait 7"});
  const Node& fullPrice = Named("PopupSeansonSpinEventBlackFriday", "FullPrice");
  ASSERT_TRUE(fullPrice.IsActiveInHierarchy());
  for (const char* other : {"BuyPack", "Retry", "Well"})
    EXPECT_FALSE(Overlap(fullPrice, Named("PopupSeansonSpinEventBlackFriday", other))) << other;
}

TEST_F(LiveEventTest, ASeasonsRouletteOffersItsPacksInTurn) {
  Arrive("--now 2026-12-22T10:00:00");
  Open(Pop::PopupSeansonSpinEventChristmas);
  // Once the first pack is bought the plus button offers the second, and after both the plain coin
  // shop. Their 400 and 700 coins add up to 1100.
  for (const Pop pack : {Pop::PopupBoosterChristmasPack1, Pop::PopupBoosterChristmasPack2}) {
    ASSERT_EQ(PressPlus(), pack);
    Purchase("BuyPack");
    EXPECT_EQ(Top(), Pop::PopupCoinDoubleShop);
    Back();
  }
  EXPECT_EQ(player().Coin, 400 + 700);
  EXPECT_EQ(PressPlus(), Pop::PopupCoinDoubleShop);
}

TEST(Roulette, ChoosesPacksSlotsAndPrices) {
  EXPECT_EQ(roulette::PackFor(false, 12).PriceAt(70), 9);
  EXPECT_EQ(roulette::PackFor(false, 40).PriceAt(30), 63);
  EXPECT_EQ(roulette::PackFor(true, 40).saleCoin, 5);
  EXPECT_EQ(roulette::SlotAt(roulette::WeightsFor(true, 0), 9500), 6);
  // The highest roll possible has to land in the last of the eight slots on both sides of 50
  // coins, so the weights must use up the whole total in either case.
  for (const int coins : {49, 50})
    EXPECT_EQ(roulette::SlotAt(roulette::WeightsFor(false, coins), roulette::kTotalWeight - 1), 7);
}

}  // namespace
}  // namespace plosk
