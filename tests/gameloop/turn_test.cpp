/*
 * Plays short turns on small boards and checks what a move leads to: score, moves left, new
 * specials, cascades, hints, shuffles, defeat, and the road to a next board. A test lays out a
 * board, sends the driver text commands in order, lets the pieces settle, and then reads the game
 * state or single cells back. Rows are listed from the top, so the last string is row 0, and cell
 * numbers in a command are x, then y. Levels here start with 50 moves unless a test sets its own
 * number, so 49 means that one move was charged.
 */
#include "board/spawn_strings.hpp"
#include "engine/drawing/camera.hpp"
#include "gameloop/level_test.hpp"
#include "playtest/level_reader.hpp"
#include "playtest/screen_reader.hpp"

namespace plosk {
namespace {

using TurnTest = LevelTest;

TEST_F(TurnTest, AMatchScoresAndLeavesItsSpecialOnTheSwappedCell) {
  // The shape that the swap completes decides what is left: three leave an empty cell, four in a
  // row N2V, four in a column N2H, five in line N0W, and an L of five N2B. `at` is the cell where
  // that piece comes to rest. In the column case the swap is at (0, 1), but the cell below is
  // cleared too, so the special drops to (0, 0).
  const struct {
    Rows rows;
    const char* swap;
    int score;
    BoardPosition at;
    const char* left;
  } cases[] = {
      {{"N2 N2 N3 N2"}, "swap 3 0 2 0", 60, {2, 0}, "E"},
      {{". . N2", "N2 N2 N3 N2"}, "swap 2 1 2 0", 180, {2, 0}, "N2V"},
      {{"N2", "N2", "N3 N2", "N2"}, "swap 1 1 0 1", 180, {0, 0}, "N2H"},
      {{"N2 N2 N3 N2 N2", ". . N2"}, "swap 2 0 2 1", 280, {2, 1}, "N0W"},
      {{"N2", "N2", "N3 N2 N2", "N2"}, "swap 0 0 0 1", 280, {0, 1}, "N2B"},
  };
  for (const auto& [rows, swap, score, at, left] : cases) {
    SCOPED_TRACE(testing::PrintToString(rows));
    PlayRows(rows);
    Do({swap, "settle"});
    EXPECT_EQ(game().Score(), score);
    EXPECT_EQ(Cell(at.x, at.y), left);
    EXPECT_EQ(game().MoveCount(), 49);
  }
}

TEST_F(TurnTest, ACascadeScoresDoubleAndTheNextTurnStartsAfresh) {
  // The swap lines up three N2 for 60. The two N4 above then fall in beside the N4 now at (3, 0)
  // and match for 120, which gives 180. The spare move adds a plain 60, so the doubling did not
  // carry over into the next turn.
  PlayRows({". N4 N4 .", "N2 N2 N4 N2"});
  Do({"swap 2 0 3 0", "settle", "expect level.score 180", kSpareMove, "settle", "expect level.score 240"});
}

TEST_F(TurnTest, ASwapWithoutAMatchSlidesBackFree) {
  PlayRows({"N1 N2 N3"});
  const Json before = Level();
  Do("swap 0 0 1 0");
  // The pieces are still sliding at this point, so the game must report itself busy; the
  // comparison with `before` has to wait until they settle.
  EXPECT_FALSE(game().CanIWait());
  Do("settle");
  EXPECT_EQ(Level(), before);
  ExpectAllAtRest();
}

TEST_F(TurnTest, WhatCountsAsASwap) {
  const auto dragBy = [this](float distance) {
    const Vec2 from = Camera::Main().WorldToScreen(board().GetSlotPosition(2, 0));
    driver->Drag(from, from + Vec2(distance, 0));
  };
  // The cases sit on either side of two limits: a drag counts somewhere between 29 and 31 screen
  // units, and a second tap expires between 0.8 and 1.1 seconds.
  const struct {
    const char* name;
    std::function<void()> input;
    bool swaps;
  } cases[] = {
      {"a long drag", [&] { dragBy(31); }, true},
      {"a short drag", [&] { dragBy(29); }, false},
      {"tap, then tap", [&] { Do({"cell 2 0", "wait 0.8", "cell 3 0"}); }, true},
      {"a second tap too late", [&] { Do({"cell 2 0", "wait 1.1", "cell 3 0"}); }, false},
      {"a diagonal tap", [&] { Do({"cell 2 0", "cell 3 1"}); }, false},
      {"behind a popup", [&] { Do({"key escape", "swap 2 0 3 0"}); }, false},
  };
  for (const auto& [name, input, swaps] : cases) {
    // The N2 at (3, 1) gives the diagonal case its meaning: moved into (2, 0) it would complete
    // the row, so an unchanged move count shows that the tap was refused, not that a match was
    // lacking.
    PlayRows({". . . N2", "N2 N2 N3 N2"});
    input();
    Do("wait 0.3");
    EXPECT_EQ(game().MoveCount(), swaps ? 49 : 50) << name;
  }
}

TEST_F(TurnTest, APieceThatVanishesInMidSwapReleasesTheSwap) {
  PlayRows({"N2 N2 N3 N2"});
  Do("swap 2 0 3 0");
  // One piece goes while the swap is in flight. The swap must then cost nothing and let go of the
  // input, or the spare move that follows could not be charged.
  board().GetSlot(3, 0)->GetChip()->HideChip(false);
  Do({"settle", "expect level.moves 50", kSpareMove, "settle", "expect level.moves 49"});
  ExpectAllAtRest();
}

TEST_F(TurnTest, ACandyRollsForAMoveButNotOffTheBoard) {
  PlayRows({"N0L N2 N3 N4"});
  Do({"swap 0 0 0 1", "settle", "expect level.moves 50", "swap 0 0 1 0", "settle", "expect level.moves 49"});
  EXPECT_EQ(Colours(4, 1), Rows{"____"});
}

TEST_F(TurnTest, AChameleonChangesColourAfterEachMove) {
  PlayRows({"N0R"});
  const int before = board().GetSlot(0, 0)->GetChip()->id;
  Do({kSpareMove, "settle"});
  EXPECT_NE(board().GetSlot(0, 0)->GetChip()->id, before);
}

TEST_F(TurnTest, GoalItemsSetOutTogetherAndCountOneByOneOnArrival) {
  PlayRows({"N2 N2 N3 N2"}, {{"collect", "N2:2,N1:1"}});
  // This is a reference, so it follows the live count. It still reads 2 once the match has scored,
  // because the count drops when a piece arrives, not when it is cleared.
  const int& left = game().countOfEachTargetCount[ToInt(CollectBlockType::NormalOrange)];
  Do("swap 2 0 3 0");
  RunUntil([] { return game().Score() > 0; });
  EXPECT_EQ(left, 2);
  RunUntil([&] { return left == 1; });
  const double first = Time().now;
  RunUntil([&] { return left == 0; });
  EXPECT_NEAR(Time().now - first, .2, .05);
  // The third piece was not wanted.
  Do({"settle", "expect level.score 8060"});
}

// The free bomb is on offer for the first moves, and again with the warning when a move leaves five.
TEST_F(TurnTest, FewMovesLeftBringBackTheFreeBombAndAWarning) {
  const struct {
    int moves;
    // After each move: whether the free bomb is on offer, and whether the warning was shown.
    std::vector<std::pair<bool, bool>> turns;
  } cases[] = {
      {7, {{true, false}, {true, true}, {false, false}, {false, false}}},
      // The third move takes the offer away, though it leaves five.
      {8, {{true, false}, {true, false}, {false, true}, {false, false}}},
  };
  for (const auto& [moves, turns] : cases) {
    SCOPED_TRACE(moves);
    PlayRandom({{"moves", moves}});
    for (const auto& [offered, warned] : turns) {
      const int before = game().MoveCount();
      const Move move = FindMoves(GameMain::Snapshot()).front();
      Do(fmt::format("swap {} {} {} {}", move.from.x, move.from.y, move.to.x, move.to.y));
      // The warning may have gone again by the end of the turn, so it is looked for throughout the
      // wait and remembered.
      bool isWarned = false;
      RunUntil([&] {
        const std::vector<std::string> texts = screen_reader::VisibleTexts();
        isWarned |= std::ranges::find(texts, "5 moves left!") != texts.end();
        return game().MoveCount() < before && game().IsPlayersTurn();
      });
      const Json buttons = Do("state")["buttons"];
      EXPECT_EQ(std::ranges::find(buttons, "AdBooster") != buttons.end(), offered) << before;
      EXPECT_EQ(isWarned, warned) << before;
    }
  }
}

// --- Hint and shuffle

TEST_F(TurnTest, AHintShowsAfterSevenAndAHalfIdleSecondsOnceForEachChange) {
  PlayRows({"N1 N2"});
  // 7.2 seconds and then 0.7 more make 7.9, which brackets the moment when the hint is due.
  Do({"swap 0 0 1 0", "settle", "wait 7.2"});
  EXPECT_EQ(log.Count("ShowHint"), 0);
  Do("wait 0.7");
  EXPECT_EQ(log.Count("ShowHint"), 1);
  // The hint enlarges the three pieces that would match, at x 0, 1 and 3 of the top row, but not
  // the odd one between them.
  const auto isLifted = [](int x) { return board().GetSlot(x, 8)->GetChip()->node.Find("Pose")->Scale().x > 1; };
  EXPECT_EQ((std::array{isLifted(0), isLifted(1), isLifted(2), isLifted(3)}), (std::array{true, true, false, true}));

  Do("wait 10");
  EXPECT_EQ(log.Count("ShowHint"), 1);
  Do({"cell 0 0", "wait 8"});
  EXPECT_EQ(log.Count("ShowHint"), 2);
}

TEST_F(TurnTest, ADeadBoardIsShuffledButItsSpecialsStay) {
  Play({Board({"N1 N2 N3 N4", "N3 N4 N1 N2", "N1 N2 N3 N4", "N3 N4 N1 N5B"})});
  Do("wait 3");
  EXPECT_EQ(game().shuffleOccurredCount, 1);
  EXPECT_EQ(Cell(3, 0), "N5B");
  level_reader::CheckBoard();
  Do({"expect level.score 0", "autoplay 1", "expect level.moves 49"});
}

// The driver checks the board after each move; it must see a piece that was lost on the way, wherever it was left.
TEST_F(TurnTest, TheBoardCheckFindsAPieceThatNoCellHolds) {
  const struct {
    const char* name;
    std::function<void()> lose;
    const char* complaint;
  } cases[] = {
      {"one cell's piece handed to another", [] { board().GetSlot(1, 0)->SetChip(board().GetSlot(0, 0)->GetChip()); },
       "is held by no cell"},
      // It falls until a cell takes it.
      {"a piece made and never placed", [] { SpawnStringBlock::GetSpawnBlockObjectSimpleChip(1); }, "is still busy"},
  };
  for (const auto& [name, lose, complaint] : cases) {
    SCOPED_TRACE(name);
    PlayRows({"N1 N1 N2 N1"});
    Do("settle");
    // The check has to pass first, so that the complaint below can come only from what lose() did.
    level_reader::CheckBoard();
    lose();
    EXPECT_THAT([] { level_reader::CheckBoard(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)));
  }
}

TEST_F(TurnTest, ACellThatOpensDuringAShuffleDoesNotLoseTheLevel) {
  Play({Board({"O2.1:G . . .", "N1 N2 N3 N4", "N3 N4 N1 N2", "N1 N2 N3 N4", "N3 N4 N1 N2"})});
  // Waits until the shuffle has taken over play, so that the blocker breaks in the middle of it.
  RunUntil([] { return !game().isPlaying; });
  board().BlockCrush(0, 4, false);
  Do({"wait 3", "expect level.result null"});
  EXPECT_EQ(game().shuffleOccurredCount, 1);
  EXPECT_TRUE(board().GetSlot(0, 4)->GetChip());
}

TEST_F(TurnTest, ASwapBetweenYellowAndAThingToBringDownIsAMove) {
  // Exchanging N3 with N0D completes three N3. If the search for moves ignored such a swap, this
  // board would count as dead and be lost.
  Play({Board({"N3 N3 N0D N3"})}, {{"goal", "BringDown"}, {"collect", "N0D:1"}});
  Do({"wait 3", "expect level.result null", "swap 2 0 3 0", "wait 0.4", "expect level.score 60"});
}

TEST_F(TurnTest, ABoardThatNoShuffleCanHelpIsLost) {
  Play({Board({"N1 N2 N3 N4"})});
  AwaitPopup(PopupType::PopupGameOverCollectInfo);
  EXPECT_EQ(game().failReason, GameFailResultReason::ShuffleLimit);
}

TEST_F(TurnTest, AShuffleBoosterThatFindsNothingPutsTheBoardBack) {
  // The candy can roll, so the board is not dead, but no order of four different pieces gives a
  // match. The booster must therefore give up, restore the board and leave its callback uncalled.
  Play({Board({"N0L N1 N2 N3 N4"})});
  const Json before = Level();
  game().Start(game().ShuffleBooster([] { ADD_FAILURE() << "it was charged for"; }));
  Do("wait 0.6");
  EXPECT_FALSE(game().isPlaying);
  Do("settle");
  EXPECT_EQ(Level(), before);
  level_reader::CheckBoard();
}

// --- The road

TEST_F(TurnTest, ARoadLeadsToTheNextBoardWhereTheOtherGoalsCanStillBePlayed) {
  // The B1 at (1, 0) holds the road up: MK covers x 0 but not x 2 until the swap clears that cell.
  // The N5 row is kept for the collect goal, which is still open when the second road is finished.
  const Json road = Board({"N5 N5 N6 N5", ".", "N2 N2:B1 N3 N2 N4 N3 N4 N3 N4"}, {{"road", "00:80"}});
  Play({road, road}, {{"goal", "TumbleVale"}, {"collect", "N5:3"}});
  Do({"wait 2", "settle"});
  EXPECT_EQ(Cell(0, 0), "N2:MK");
  EXPECT_EQ(Cell(2, 0), "N3");

  Do("swap 2 0 3 0");
  RunUntil([] { return board().CurrentMapIndex == 1; });
  Do({"wait 5", "settle", "swap 2 0 3 0", "wait 10", "settle"});
  EXPECT_EQ(Cell(8, 0), "N4:MK");
  Do({"swap 2 2 3 2", "settle", "expect level.result \"won\""});
}

}  // namespace
}  // namespace plosk
