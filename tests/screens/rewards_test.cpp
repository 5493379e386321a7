/*
 * Plays the prize popups in a running game and compares what the player ends up with to what is
 * drawn. Wealth turns coins and boosters into one number, so a test can measure a gain without
 * knowing which prize came up. Tests boot a profile with chosen coins, act through driver
 * commands, and reach into the player data where they need an exact state. OpenBoxes leads to the
 * box popup with one box already open, the state from which several tests start.
 */
#include "economy/rewards/popup_reward_items.hpp"
#include "screens/level_screens_test.hpp"
#include "screens/rewards/popup_bonus_level_clear_reward.hpp"
#include "screens/rewards/popup_daily_spin_reward.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {
namespace {

class RewardsTest : public LevelScreensTest {
 protected:
  // Dereferences the current popup unchecked, so one must be open. The answer changes as soon as
  // another popup comes on top.
  static Node& Top() { return PopupManager::Instance().CurrentPopup()->node; }

  // Coins and boosters together: every prize raises it by its count.
  static int Wealth() {
    return std::accumulate(player().BoosterCount.begin(), player().BoosterCount.end(), player().Coin);
  }

  // The counts of the prizes on show.
  static int PrizesShown(const Node& below) {
    // A hidden node hides all below it, so prizes not on show add nothing.
    if (!below.IsActiveInHierarchy()) return 0;
    // A label reads like "x 3": dropping two characters leaves "3" for stoi, which throws if no
    // number follows.
    int sum = below.name == "Item" ? std::stoi(below.GetInChildren<Text>()->Value().substr(2)) : 0;
    for (const Node* child : below.Children()) sum += PrizesShown(*child);
    return sum;
  }

  // Joins picture and label, so one comparison between a wheel slot and the reward popup covers
  // both the kind of prize and its count.
  static std::string Describe(const Node& prize) {
    return fmt::format("{} {}", prize.Require<Image>().GetSprite().name, prize.GetInChildren<Text>()->Value());
  }

  // The preference CCC holds the coins that the player starts with.
  void OpenBoxes(int level, int coins) {
    BootAt(level, fmt::format("--pref CCC={}", coins));
    Do("wait 2");
    PopupManager::Instance().Open(PopupType::PopupBonusLevelClearReward, {.disableBackKey = true});
    // Box1 is tapped right after Box2, yet only one prize may show: a tap that follows the free
    // one at once must have no effect.
    Do({"wait 1", R"(expect buttons lacks "Close")", "tap Box2", "tap Box1", "wait 2.2"});
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_EQ(Shown("Item"), 1);
  }
};

TEST_F(RewardsTest, TheWheelStopsOnWhatIsGrantedAndCannotBeLeftMeanwhile) {
  Boot("--pref CCC=20");
  // One free spin and two paid ones at 5 coins each, which the 20 coins cover even if no spin wins
  // any.
  for (const auto& [button, price] : {std::pair{"FreeSpin", 0}, {"PaidSpin", 5}, {"PaidSpin", 5}}) {
    Do("wait 2");
    const int before = Wealth();
    TapWhenReady(button);
    // Escape and a tap in the corner come while the wheel turns. Neither may close the popup, as
    // the wheel is looked up in it right afterwards.
    Do({"wait 1", "key escape", "tap 5 5", "wait 5.3"});
    const Node& wheel = *Top().Find("Wheel");
    // The pointer is at the top, so the slot with the greatest y is the one it marks. Its x must
    // be near 0, or the wheel has stopped between two slots.
    const Node& underPointer = *std::ranges::max(wheel.Children(), {}, [](Node* slot) { return slot->Position().y; });
    EXPECT_NEAR(underPointer.Position().x, 0, .1);
    // Kept as a string, because Top() means the reward popup from the next step on.
    const std::string shown = Describe(underPointer);

    AwaitPopup(PopupType::PopupRewardItems);
    EXPECT_EQ(Describe(*Top().Find("Item")), shown);
    // The price is added back to leave the prize alone: 20 coins less 5 plus a prize of 3 make 18,
    // and 18 - 20 + 5 gives "x 3".
    EXPECT_TRUE(shown.ends_with(fmt::format("x {}", Wealth() - before + price))) << shown;
    Do("wait 3");
    TapWhenReady("Claim");
  }
}

TEST_F(RewardsTest, TheFreeSpinComesOnceADayAndAPaidOneNeedsFiveCoins) {
  Boot("--now 2026-03-02T10:00:00");
  Do({"wait 3", R"(expect buttons lacks "Close")", "tap FreeSpin", "wait 10", "restart", "wait 3", "expect popups []"});
  // Set after the restart, in the running game: one coin short of the price.
  player().Coin = 4;
  Do({"tap DailySpin", "wait 1", R"(expect buttons lacks "FreeSpin")", "tap PaidSpin", "wait 8", "expect coins 4",
      R"(expect popups lacks "PopupRewardItems")"});
  // 86400 seconds are one whole day, so the clock stands on the next date whatever time the steps
  // above took.
  Do({"background 86400", "restart", R"(await buttons has "FreeSpin")"});
}

TEST_F(RewardsTest, AnAdvertisementDoublesAPrizeOnceAndTheCounterWaitsForTheCoins) {
  BootAt(1, "--pref CCC=1234");
  Do("wait 3");
  // The prize is granted before its popup opens, so the player already holds 1237 while the bar
  // still reads 1,234.
  player().RewardServerItem(ServerItemIndex::Coin, 3, ItemEarnedBy::Daily_Spin_Bonus, -1, true);
  PopupRewardItems::OpenOnTop().SetData(ServerItemIndex::Coin, 3, true);
  Do({"wait 1", R"(expect texts has "1,234")"});
  EXPECT_EQ(Shown("Claim"), 0);
  // The coins have landed, and the bar still waits for the popup to close.
  Do({"wait 2", R"(expect texts has "1,234")"});
  // The advertisement grants 3 more, which makes 1240. The bar moves only to 1,237 and takes the
  // last 3 when Claim closes the popup.
  WatchAd("Double");
  Do({"wait 3", "expect coins 1240", R"(expect texts has "1,237")", R"(expect buttons lacks "Double")", "tap Claim",
      "expect popups []", "wait 0.1", R"(expect texts has "1,240")"});
}

TEST_F(RewardsTest, TheFirstBoxIsFreeAndTheOthersCostThreeCoinsOrFiveTogether) {
  struct Case {
    const char* button;
    int coins, coinsLeft, prizes;
  };
  // One more box costs 3 and the remaining two together 5. Each price is also tried one coin
  // short, where the coins and the one free prize stay as they were.
  for (const Case& c : {Case{"Box1", 3, 0, 2}, {"Box1", 2, 2, 1}, {"OpenAll", 5, 0, 3}, {"OpenAll", 4, 4, 1}}) {
    SCOPED_TRACE(fmt::format("{} with {}", c.button, c.coins));
    OpenBoxes(11, 0);
    // Held here, so that the later counts look into this popup whatever lies on top by then.
    const Ref<Node> boxes = Top();
    player().Coin = c.coins;
    // Without the prizes on show, only the price can change this number: a box for 3 coins with a
    // prize of 2 changes the wealth by -1 and the shown sum by 2, so the difference falls by 3.
    const int before = Wealth() - PrizesShown(*boxes);
    TapWhenReady(c.button);
    Do("wait 2.2");
    EXPECT_EQ(Shown("Item", *boxes), c.prizes);
    EXPECT_EQ(Wealth() - PrizesShown(*boxes), before - (c.coins - c.coinsLeft));
  }
}

TEST_F(RewardsTest, BoxesOpenedTogetherOpenWithOneChime) {
  OpenBoxes(11, 0);
  player().Coin = PopupBonusLevelClearReward::PRICE_COIN_FOR_OPEN_ALL;
  // The log is read once before the tap, to keep the chime of the free box out of the count.
  Do({R"(await buttons has "OpenAll")", "log", "tap OpenAll"});
  const Json heard = Do("log")["sounds"];
  EXPECT_EQ(std::ranges::count(heard, Json(SoundSFX::ClipOf(SFXIndex::SpecificLevelBonus))), 1) << heard;
}

// The counter shows the price at once, and the prize only once it has been shown.
TEST_F(RewardsTest, AGameThatEndsWhileAPaidPrizeIsShownKeepsThePriceAndThePrizeTogether) {
  // Returns the prize less the price if both were saved: a prize of 2 for 5 coins gives -3.
  // Exactly -price would mean that the price was kept and the prize lost.
  const auto gainAfterRestart = [this](std::string_view button, int price) {
    const int before = Wealth(), coins = player().Coin;
    TapWhenReady(button);
    Do({"wait 1", fmt::format(R"(expect texts has "{}")", coins - price), "restart", "wait 3"});
    return Wealth() - before;
  };
  BootAt(1, "--pref CCC=20");
  Do({"wait 3", "tap DailySpin", "wait 1"});
  EXPECT_GT(gainAfterRestart("PaidSpin", PopupDailySpinReward::RetryCoinCount), -PopupDailySpinReward::RetryCoinCount);
  OpenBoxes(11, 20);
  constexpr int kBoxPrice = PopupBonusLevelClearReward::PRICE_COIN_FOR_OPEN;
  EXPECT_GT(gainAfterRestart("Box1", kBoxPrice), -kBoxPrice);
}

TEST_F(RewardsTest, AVeteranWhoNeverPaidOpensBoxesWithAdvertisements) {
  OpenBoxes(101, 50);
  Do({R"(expect buttons lacks "OpenAll")", R"(expect texts has "Watch")"});
  WatchAd("Box3");
  Do("wait 3");
  EXPECT_EQ(Shown("Item"), 2);
  // At least 50, not exactly, since a prize may itself be coins.
  EXPECT_GE(player().Coin, 50);
}

TEST_F(RewardsTest, OnlyTheFirstClearOfABonusLevelOpensTheBoxes) {
  const auto win = [this] {
    PlayRows({}, {{"collect", "N5:3"}, {"moves", 1}});
    // Set after the board is laid and before the move that wins it, so that the win counts for
    // level 10.
    MapData::main->gid = 10;
    Do(kSpareMove);
  };
  BootAt(10);
  win();
  AwaitPopup(PopupType::PopupBonusLevelClearReward);
  // Escape must leave the boxes open, as the tap on Box1 needs them.
  Do({"wait 1", "key escape", "tap Box1"});
  TapWhenReady("Close");
  Do(R"(expect popups ["PopupGameClearNew"])");
  win();
  Do(R"(await popups ["PopupGameClearNew"])");
}

TEST_F(RewardsTest, SupportNoticesAreShownAndGrantedOneAfterAnotherAndOnlyOnce) {
  const TemporaryFolder content;
  // Works on a copy of the content, so the notices can be added without touching the real folder.
  for (const char* folder : {"tables", "levels"})
    std::filesystem::copy(Path("content") / folder, content.path / folder);
  WriteFile(content.path / "notices.json", R"([{"nid": 1, "item_idx": 1, "item_count": 30, "message": "Sorry"},
                                               {"nid": 2, "item_idx": 1, "item_count": 4, "message": "Thanks"}])");
  BootAt(1, "--pref CCC=0 --backend " + content.path.string());
  Do({R"(await texts has "Sorry")", "wait 3", "expect coins 30", "tap Claim"});
  Do({R"(await texts has "Thanks")", "wait 3", "expect coins 34", "tap Claim"});
  // The folder still offers both notices after the restart, so what keeps them away is the
  // player's own record.
  Do({"restart", "wait 5", "expect popups []", "expect coins 34"});
}

}  // namespace
}  // namespace plosk
