/*
 * Plays levels to a win, a loss or an early exit and checks what follows: the bonus for unused
 * moves, the stored result, the popups and scenes, and the gifts and boosters of a later start. A
 * test mostly plays a board, waits for a popup or a scene, and then calls the popup's or the
 * game's handlers directly. The waits have to come first, since those handlers act on whatever
 * popup is open. Preferences, player data and level tables are set beforehand where a rule depends
 * on them.
 */
#include <sys/stat.h>

#include <chrono>
#include <limits>
#include <thread>

#include "ads/ad_network_manager.hpp"
#include "board/spawn_types.hpp"
#include "engine/input/input.hpp"
#include "engine/services/preferences.hpp"
#include "gameloop/level_test.hpp"
#include "gameloop/panel/c_panel_game_ui.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "playtest/level_reader.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {
namespace {

class ResultTest : public LevelTest {
 protected:
  // Three goal items and their match.
  static constexpr int kWinningScore = 3 * 4000 + 60;

  // Makes the spare move, which wins with five moves left.
  void Win(Rows rows) {
    // The spare move turns the top row N5 N5 N6 N5 into N5 N5 N5 N6, so its one match fills the
    // goal of three, and five of the six moves are left.
    PlayRows(std::move(rows), {{"collect", "N5:3"}, {"moves", 6}});
    Do({kSpareMove, "settle", "expect level.result \"won\""});
  }

  void AwaitScene(SceneType scene) {
    const SceneControlManager& scenes = SceneControlManager::Instance();
    // The scene's type alone is not enough: input may still be locked, and what a test does next
    // would be lost.
    RunUntil([&] { return scenes.CurrentSceneType == scene && !Input().IsLocked(); });
  }

  static PlayerDataManager& player() { return PlayerDataManager::Instance(); }
  // Needs an open popup, so await it first: with none there is nothing to dereference.
  static Popup& popup() { return *PopupManager::Instance().CurrentPopup(); }
};

TEST_F(ResultTest, TheBonusPhaseSpendsEveryMoveAndTheWinIsStoredOnce) {
  // Both streaks start above zero, so that the zero expected after the win shows that it cleared
  // them.
  Boot("--pref lastLevelStreakFailCount=2 --pref CountFailStreak=4");
  Win({"N1 N2 N3 N4 N1 N2 N3"});
  AwaitPopup(PopupType::PopupGameClearNew);
  EXPECT_EQ(game().MoveCount(), 0);
  // Five moves at 3000 each bring 12,060 to 27,060, and the pieces that the bombs blast must add
  // something on top.
  EXPECT_GT(game().Score(), kWinningScore + 5 * 3000);
  EXPECT_EQ(Count(ChipType::HBomb) + Count(ChipType::VBomb) + Count(ChipType::SimpleBomb), 0);
  EXPECT_EQ(Prefs().GetInt("lastLevelStreakFailCount") + Prefs().GetInt("CountFailStreak"), 0);

  const int score = game().Score();
  // A skip that comes after the bonus has ended must neither pay nor store the win a second time.
  game().SkipGameEndBonus();
  EXPECT_EQ(game().Score(), score);
  EXPECT_EQ(log.Count("UpdateLevelScore"), 1);
  EXPECT_EQ(player().CurrentLevelNo, 2);
}

TEST_F(ResultTest, ASkipPaysForEveryMoveThatWasLeftAtTheWin) {
  Win({"N1 N2 N3 N4 N1 N2 N3"});
  RunUntil([] { return game().MoveCount() == 3; });
  game().SkipGameEndBonus();
  Do({"wait 10", "expect popups [\"PopupGameClearNew\"]"});
  // Two moves were spent at 3000 each before the skip, which then pays 10,000 for all five that
  // the win left and not just for the remaining three: 12,060 + 6000 + 50,000 = 68,060.
  EXPECT_EQ(game().Score(), kWinningScore + 2 * 3000 + 5 * 10000);
  EXPECT_EQ(log.Count("UpdateLevelScore"), 1);
  EXPECT_EQ(log.Count(fmt::format("UpdateLevelScore = 1, {}, 3", game().Score())), 1);
}

TEST_F(ResultTest, MovesAreStillPaidWhenThereAreTooFewPiecesToConvert) {
  Win({});
  AwaitPopup(PopupType::PopupGameClearNew);
  // Only whole thousands are compared: 27,060 gives 27, and the few points that a stray piece may
  // add do not change that.
  EXPECT_EQ(game().Score() / 1000, (kWinningScore + 5 * 3000) / 1000);
}

// A level's moves come from its table, which no rule holds to a handful: the moves left over pay at most the largest
// score that can be kept, whether they are spent or skipped.
TEST_F(ResultTest, MovesLeftOverPayNoMoreThanTheLargestScore) {
  for (const bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skipped" : "spent");
    // At 3000 a move this would come to some 6,000,000,000,000, far beyond the 2,147,483,647 that
    // an int holds, so a sum that wrapped round would show.
    PlayRows({}, {{"collect", "N5:3"}, {"moves", 2'000'000'000}});
    Do({kSpareMove, "settle", "expect level.result \"won\""});
    if (skip) {
      RunUntil([] { return game().isBonusTime; });
      game().SkipGameEndBonus();
    }
    AwaitPopup(PopupType::PopupGameClearNew);
    EXPECT_EQ(game().Score(), std::numeric_limits<int>::max());
  }
}

TEST_F(ResultTest, TheLastMoveWinsThoughItsItemsAreStillFlying) {
  const std::pair<Rows, Json> levels[] = {
      {{"N2 N2 N3 N2"}, {{"moves", 1}, {"collect", "N2:3"}}},
      {{"N2:J N2 N3 N2"}, {{"moves", 1}, {"collect", "N2:3,J:2"}, {"goal", "Jelly"}}},
  };
  for (const auto& [rows, members] : levels) {
    // The swap lines up three N2 with the only move, so no moves are left while the goal's items
    // are still on their way, and that must not count as a loss.
    PlayRows(rows, members);
    Do({"swap 2 0 3 0", "settle", "expect level.result \"won\""});
  }
}

TEST_F(ResultTest, TheClearPopupLeadsOnToTheNextLevelAndAsksForARatingOnce) {
  Win({});
  AwaitPopup(PopupType::PopupGameClearNew);
  popup().OnEventOK();
  AwaitPopup(PopupType::PopupGameStart);
  EXPECT_EQ(MapData::main->gid, 2);
  popup().OnEventClose();
  AwaitScene(SceneType::Lobby);

  ServerDataTable::MAX_LEVEL = 99;
  // Copies of level 1 stand in for the levels after 31, so that there is a next level to start.
  MapData::AddNewServerData(32, MapData(1));
  MapData::AddNewServerData(33, MapData(1));
  player().CurrentLevelNo = 31;
  // The first win at this level brings the question before the next level's start, and the second
  // goes straight on.
  for (const PopupType next : {PopupType::PopupCommonYesNo, PopupType::PopupGameStart}) {
    Win({});
    AwaitPopup(PopupType::PopupGameClearNew);
    popup().OnEventOK();
    EXPECT_EQ(PopupManager::Instance().CurrentPopupType(), next);
  }
}

// A desktop's browser, which a run without a window must leave alone: it says so in a file if it is ever started.
class FakeBrowser {
 public:
  // A PATH that is not set comes back as null, from which a string must not be made.
  FakeBrowser() : oldPath(std::getenv("PATH") ? std::getenv("PATH") : "") {
    WriteFile(folder.path / "xdg-open",
              fmt::format("#!/bin/sh\necho \"$@\" > {}\n", (folder.path / "opened").string()));
    // A search along PATH passes over a file that may not be executed, so without this the script
    // would never be found.
    chmod((folder.path / "xdg-open").c_str(), 0700);
    // The folder goes in front so that its xdg-open hides a real one, and the rest stays for other
    // programs.
    setenv("PATH", (folder.path.string() + ":" + oldPath).c_str(), 1);
  }
  // This runs before the members are destroyed, so PATH stops naming the folder before the folder
  // goes.
  ~FakeBrowser() { setenv("PATH", oldPath.c_str(), 1); }
  bool WasStarted() const { return FileExists(folder.path / "opened"); }

 private:
  const TemporaryFolder folder;
  const std::string oldPath;
};

TEST_F(ResultTest, TheRatingOpensTheStoreInTheStandInBrowserAndStartsNoProgram) {
  // Made before the boot, so that whatever the game starts from then on finds this one.
  const FakeBrowser browser;
  Boot();
  // The tables are in once the lobby shows, and are not read again over these.
  AwaitScene(SceneType::Lobby);
  ServerDataTable::MAX_LEVEL = 99;
  MapData::AddNewServerData(32, MapData(1));
  player().CurrentLevelNo = 31;
  Win({});
  AwaitPopup(PopupType::PopupGameClearNew);
  popup().OnEventOK();
  ASSERT_EQ(PopupManager::Instance().CurrentPopupType(), PopupType::PopupCommonYesNo);
  Do("log");
  popup().OnEventOK();

  std::vector<std::string> opened;
  const Json logged = Do("log");
  for (const Json& event : logged["events"]) {
    if (event["service"] == "browser") opened.push_back(event["url"]);
  }
  // Exactly one page may be opened, and a second request would fail here as well.
  EXPECT_THAT(opened, testing::ElementsAre(UIManager::StoreURL()));
  // The browser is started aside, and would have written its file by now.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(browser.WasStarted());
}

TEST_F(ResultTest, ALossCanBeContinuedAndThenDeclined) {
  PlayRows({"N2 N2 N3 N2"}, {{"moves", 1}});
  // The spare move uses up the only move on a match that does not meet the goal.
  Do({kSpareMove, "settle"});
  AwaitPopup(PopupType::PopupGameOverCollectInfo);
  PopupManager::Instance().Close();
  CPanelGameUI::Instance()->ThrowPurchasedItemEffect(SpawnStringEffectType::SuccessBuyMove, 1, true);
  // The bought move takes the loss back. The swap then matches three N2 for another 60 points,
  // which with the spare move's 60 makes 120, and the level is lost again.
  Do({"await level.result null", "settle", "swap 2 0 3 0", "settle", "expect level.score 120"});

  AwaitPopup(PopupType::PopupGameOverCollectInfo);
  popup().OnEventClose();
  AwaitScene(SceneType::Lobby);
  // The level ran out of moves twice but was given up once, and the two counts differ accordingly.
  EXPECT_EQ(Prefs().GetInt("lastLevelStreakFailCount"), 2);
  EXPECT_EQ(Prefs().GetInt("CountFailStreak"), 1);
}

TEST_F(ResultTest, AFailStreakBringsGifts) {
  // The losses so far; the area and line bombs given after one more; the rainbows given at the start.
  const std::array<int, 4> cases[] = {{1, 0, 0, 0}, {2, 2, 0, 0}, {4, 2, 0, 0},
                                      {5, 2, 2, 0}, {9, 2, 2, 0}, {10, 2, 2, 1}};
  // The cases stand on both sides of each step: 1 and 2 losses for the area bombs, 4 and 5 for the
  // line bombs, 9 and 10 for the rainbow.
  for (const auto [losses, areaBombs, lineBombs, rainbows] : cases) {
    SCOPED_TRACE(losses);
    Boot(fmt::format("--pref lastLevelStreakFailCount={}", losses));
    PlayRandom();
    EXPECT_EQ(Count(ChipType::RainbowBomb), rainbows);
    // Running out of moves adds the one more loss. The rainbows are counted before it, as they
    // come with the start.
    game().SetMoveCount(0);
    AwaitPopup(PopupType::PopupGameOverCollectInfo);
    EXPECT_EQ(Count(ChipType::SimpleBomb), areaBombs);
    EXPECT_EQ(Count(ChipType::HBomb) + Count(ChipType::VBomb), lineBombs);
  }
}

TEST_F(ResultTest, PreLevelBoostersAreGivenAndPaidForEvenWithoutRoom) {
  Boot();
  player().runPreBooster.fill(true);
  PlayRandom();
  // The usual 50 moves and three from the booster.
  EXPECT_EQ(game().MoveCount(), 53);
  EXPECT_EQ((std::array{Count(ChipType::HBomb), Count(ChipType::VBomb), Count(ChipType::SimpleBomb)}),
            (std::array{1, 1, 2}));
  Do({"expect boosters.PrePlusMove 0", "expect boosters.PreHBomb 0", "expect boosters.PreSimpleBomb 0"});

  player().runPreBooster = {false, false, true};
  // Played without PlayRows, whose spare row would bring plain pieces: these two line bombs leave
  // the simple bomb no piece to replace.
  Play({Board({"N1H N2V"})});
  EXPECT_EQ(Count(ChipType::SimpleBomb), 0);
  Do({"expect level.moves 50", "expect boosters.PreSimpleBomb 0"});
}

TEST_F(ResultTest, QuitAndRetryAreSafeAtAnyMomentOfACascade) {
  Rows rows(6, "R R R R R R R");
  rows[2] = "R R N3B R N0L R N4H";
  rows.front() = "R:G R:G R:G R:G R:G R:G R:G";
  for (const char* pair : {"N0W N1B R R R R R", "N0L N0L R R R R R", "N0W N0W R R R R R"}) {
    rows.back() = pair;
    // The delays reach from the swap itself to late in the cascade, so that each pair is cut short
    // at five different moments.
    for (const double delay : {0., .3, .8, 1.5, 2.9}) {
      SCOPED_TRACE(fmt::format("{} after {} s", pair, delay));
      const auto interrupt = [&] {
        Do("swap 0 0 1 0");
        driver->Wait(delay);
        Do("key escape");
      };
      Play({Board(rows)});
      AdNetworkManager::Instance().NoAds = true;  // So many retries would bring an interstitial.
      interrupt();
      game().OnEventGameRetry();
      AwaitPopup(PopupType::PopupGameMessageStart);
      AwaitScene(SceneType::Game);
      AwaitPopup(PopupType::PopupLiteTutorial);
      popup().OnEventClose();
      // A full 50 moves show that the swap made before the retry is not charged to the new level.
      Do({"wait 0.2", "settle", "expect level.moves 50"});
      level_reader::CheckBoard();

      // The second interruption hits the level that the retry built, so quitting also meets
      // whatever the retry left behind.
      interrupt();
      popup().OnEventOK();
      AwaitScene(SceneType::Lobby);
      Do("expect level null");
    }
  }
}

TEST_F(ResultTest, QuittingIsSafeWhileABoosterIsAtWork) {
  for (const std::string booster : {"Hammer", "CandyPack", "Shuffle"}) {
    SCOPED_TRACE(booster);
    PlayRandom();
    Do("wait 1.5");  // The bar slides in.
    Do("tap " + booster);
    // The shuffle works on the whole board, while the other two wait for a cell to be chosen.
    if (booster != "Shuffle") Do("cell 3 3");
    Do("wait 0.3");
    // Shows that the booster is still at work, without which quitting now would test nothing
    // special.
    ASSERT_FALSE(game().isPlaying);
    game().OnEventExitYes();
    AwaitScene(SceneType::Lobby);
  }
}

}  // namespace
}  // namespace plosk
