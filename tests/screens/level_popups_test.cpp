/*
 * Checks the popups around a level's start and end: what they show, what they cost and where their
 * buttons lead. Tests boot at a level with chosen preferences, lay out a small board whose outcome
 * is known, make one move and wait for the popup. RunOutOfMoves is the shared way to a lost level
 * with goals left to collect.
 */
#include "engine/drawing/screen.hpp"
#include "engine/services/preferences.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "screens/level_screens_test.hpp"

namespace plosk {
namespace {

class LevelPopupsTest : public LevelScreensTest {
 protected:
  void RunOutOfMoves() {
    // The swap lines up three N1 and uses the one move, so 7 of the 10 remain and the level is
    // lost.
    PlayRows({"N1 N1 N2 N1", "N3 N4 N3 N4"}, {{"moves", 1}, {"collect", "N1:10,N5:3"}});
    Do("swap 2 1 3 1");
    AwaitPopup(PopupType::PopupGameOverCollectInfo);
    Do("wait 2");
  }
};

TEST_F(LevelPopupsTest, AContinueCostsNineCoinsAndPlayResumesWhenItsMovesArrive) {
  BootAt(1, "--pref CCC=9");
  RunOutOfMoves();
  // The nine coins go at once, but the five moves arrive between 1.8 and 2.1 seconds after the
  // tap.
  Do({R"(expect texts has "<color=#ff0000ff>7 </color>/10")", R"(expect buttons lacks "ContinueByAd")", "tap OK",
      "expect coins 0", "wait 1.8", "expect level.moves 0"});
  Do({"wait 0.3", "expect level.moves 5", "settle", kSpareMove, "settle", "expect level.moves 4"});
}

TEST_F(LevelPopupsTest, AFinishedGoalShowsItsTickWithoutACount) {
  BootAt(1);
  // The three N1 meet their goal exactly, while N5 still lacks all 3, so the level is lost with
  // one goal finished.
  PlayRows({"N1 N1 N2 N1", "N3 N4 N3 N4"}, {{"moves", 1}, {"collect", "N1:3,N5:3"}});
  Do("swap 2 1 3 1");
  AwaitPopup(PopupType::PopupGameOverCollectInfo);
  Do({"wait 2", R"(expect texts has "<color=#ff0000ff>3 </color>/3")",
      R"(expect texts lacks "<color=#ff0000ff>0 </color>/3")"});
}

// Only collect goals win a level: one without them is lost when its moves run out, whatever its score, and the card
// shows that score where it would list what is left to collect.
TEST_F(LevelPopupsTest, ALevelWithoutCollectGoalsIsLostAndShowsItsScore) {
  BootAt(1);
  PlayRows({"N1 N1 N2 N1", "N3 N4 N3 N4"}, {{"moves", 1}, {"collect", ""}});
  // Three stars are earned here, and the level is lost all the same.
  Do({"swap 2 1 3 1", "settle", "expect level.stars 3"});
  AwaitPopup(PopupType::PopupGameOver);
  Do({"wait 2", "expect level.result \"lost\"", R"(expect texts has "Score")"});
  EXPECT_EQ(Named("PopupGameOver", "Score").Get<Text>()->Value(), std::to_string(game().Score()));
}

// The start message says what the level is played for: its goals, or its score where it has none to collect.
TEST_F(LevelPopupsTest, TheStartMessageShowsTheGoalsOrElseTheScore) {
  BootAt(1);
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"N1:10,N5:3", {"NormalRed", "NormalBlue"}},
      {"", {"ScorePlate"}},
  };
  for (const auto& [collect, plates] : cases) {
    SCOPED_TRACE(collect);
    PlayRows({"N1 N1 N2 N1", "N3 N4 N3 N4"}, {{"collect", collect}});
    // A retry brings up the start message again, now for the goals just set.
    game().OnEventGameRetry();
    AwaitPopup(PopupType::PopupGameMessageStart);
    Do("wait 3");  // It has slid in.
    std::vector<std::string> shown;
    for (const Node* plate : Named("PopupGameMessageStart", "Goals").Children()) shown.push_back(plate->name);
    EXPECT_EQ(shown, plates);
    Do(collect.empty() ? R"(expect texts has "Score")" : R"(expect texts lacks "Score")");
  }
}

TEST_F(LevelPopupsTest, EightCoinsLeadToTheShopAndClosingGivesUp) {
  BootAt(1, "--pref CCC=8");
  RunOutOfMoves();
  // Eight is one short of the price, so the shop opens over the card and no coin is taken.
  Do({"tap OK", "wait 3", "expect coins 8", R"(expect popups ["PopupGameOverCollectInfo","PopupShopCoin"])"});
  // Escape shuts the shop alone; Close on the card beneath then gives the level up.
  Do({"key escape", "wait 1", "expect level.moves 0", "tap Close", R"(await scene "Lobby")"});
}

TEST_F(LevelPopupsTest, TheCoinBarAndTheStarterPackLeaveThePanelInSightEvenAfterAShop) {
  const auto expectClear = [](std::string_view when) {
    const Node& coins = Named("CoinBar", "Panel");
    const Node& starter = Named("PopupGameOverCollectInfo", "IconStarterPack");
    // A failed ASSERT leaves this lambda and not the test, so the remaining sizes are still
    // checked.
    ASSERT_TRUE(starter.IsActiveInHierarchy()) << when;
    for (const Node* covered : {&Named("GamePanel", "MoveInfo"), &Named("GamePanel", "Level"),
                                &Named("PopupGameOverCollectInfo", "Ribbon")}) {
      EXPECT_FALSE(Overlap(coins, *covered)) << covered->name << ' ' << when;
      EXPECT_FALSE(Overlap(starter, *covered)) << covered->name << ' ' << when;
    }
    // The window is centred on the origin, so its lower edge is a negative y that the package must
    // not pass.
    const Rect window = Rect::Around({0, 0}, Screen().VisibleSize());
    EXPECT_GE(OnScreen(Named("PopupGameOverCollectInfo", "Package")).min.y, window.min.y) << when;
  };
  // The steps after the loop go on from the last boot, at 640x1136.
  for (const char* size : {"640x960", "640x1390", "640x1136"}) {
    // The starter pack opened an hour before the time BootAt sets, so its offer is still running.
    BootAt(1, fmt::format("--size {} --pref CCC=8 --pref OpenStartPackTime=2026-03-02T09:00:00", size));
    RunOutOfMoves();
    expectClear(size);
  }
  // Too few coins: the starter pack is offered first, and the coin shop after it.
  Do({"tap OK", "wait 3", R"(expect popups ["PopupGameOverCollectInfo","PopupStarterPack"])", "key escape", "wait 1",
      R"(expect popups ["PopupGameOverCollectInfo","PopupShopCoin"])", "key escape", "wait 1",
      R"(expect popups ["PopupGameOverCollectInfo"])"});
  expectClear("after the shops");
}

TEST_F(LevelPopupsTest, TheFifthContinueByAdvertisementIsTheDaysLast) {
  // Four are already used, so one more is offered, and the next loss finds the button gone.
  BootAt(150, "--pref move_reward_count=4");
  RunOutOfMoves();
  WatchAd("ContinueByAd");
  Do({"await level.moves 3", "expect popups []"});
  RunOutOfMoves();
  Do(R"(expect buttons lacks "ContinueByAd")");
}

// A damaged count of the day's continues gives no endless supply of them.
TEST_F(LevelPopupsTest, ADamagedCountOfContinuesByAdvertisementIsReadAsNone) {
  BootAt(150, "--pref move_reward_count=-2147483647");
  RunOutOfMoves();
  WatchAd("ContinueByAd");
  Do("await level.moves 3");
  // The damaged value counts as 0, so one advertisement makes 1; added to as it stood, it would
  // stay far below the limit.
  EXPECT_EQ(Prefs().GetInt("move_reward_count"), 1);
}

TEST_F(LevelPopupsTest, NextByAdvertisementGivesTheNextLevelThreeMoves) {
  BootAt(1);
  // One spare move meets the goal, and the star scores are out of its reach, so the clear shows a
  // single star.
  PlayRows({}, {{"collect", "N5:3"}, {"moves", 1}, {"stars", {900000, 900001, 900002}}});
  Do(kSpareMove);
  AwaitPopup(PopupType::PopupGameClearNew);
  Do("wait 3");
  EXPECT_EQ(Shown("Star"), 1);
  WatchAd("NextByAd");
  AwaitPopup(PopupType::PopupGameStart);
  TapWhenReady("OK");
  // The three moves come on top of the level's own count, and they have to survive the start popup
  // in between.
  Do({"await level.gid 2", fmt::format("await level.moves {}", MapData(2).moveCount + 3)});
}

TEST_F(LevelPopupsTest, AStrugglingVeteranCanEarnMovesOnTheStartMessage) {
  // They begin far beyond the levels that ship.
  BootAt(120, "--pref lastLevelStreakFailCount=1");
  // Both are raised together, so that level 300 is not past the last level.
  ServerDataTable::MAX_LEVEL = player().CurrentLevelNo = 300;
  PlayRows({}, {{"moves", 10}});
  game().OnEventGameRetry();
  Do("wait 4.5");
  WatchAd("AddMovesByAd");
  // The ten moves set above and three for the advertisement.
  Do("await level.moves 13");
}

}  // namespace
}  // namespace plosk
