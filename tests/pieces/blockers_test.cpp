/*
 * Checks how each kind of blocker takes hits, spreads at the end of a turn, and counts towards its
 * goal. The tests drive blockers in three ways: real swaps, PassTurns, which runs the turn hooks
 * directly, and Blast, which crushes one cell in an event of its own. Results are read back as
 * block types, goal counts and colours once the board has settled. Goal counts run down, so a goal
 * of 2 that reads 1 has been served once.
 */
#include "gameloop/level_test.hpp"
#include "pieces/blockers/block_interface.hpp"
#include "pieces/chip.hpp"
#include "playerdata/player_data_manager.hpp"

namespace plosk {
namespace {

using enum IBlockType;

class BlockerTest : public LevelTest {
 protected:
  // A turn in which the player's move touched nothing.
  void PassTurns(int count = 1) {
    while (count-- > 0) {
      game().TurnStart();
      game().EventCounter();
      game().TurnEnd();
      Do("settle");
    }
  }

  // One event of its own that reaches the cell, as an explosion would.
  void Blast(int x, int y) {
    game().EventCounter();
    board().SlotCrush(x, y, {});
    Do({"wait 2", "settle"});
  }

  // A cell without a block reads as None, so a test can ask about a broken blocker without
  // touching a null pointer.
  static IBlockType BlockAt(int x, int y) { return board().GetBlock(x, y) ? board().GetBlock(x, y)->blockType : None; }
  static int CountBlocks(IBlockType type) {
    return static_cast<int>(
        std::ranges::count_if(kAllPositions, [type](auto at) { return BlockAt(at.x, at.y) == type; }));
  }
};

TEST_F(BlockerTest, ACrunkyLosesOneLayerAMatchAndCountsWhenItBreaks) {
  PlayRows({"N2 N2 N3 N2 . . N4", "O2.3 O2.3 O2.3 N5 N6 N6 N3", "N4 N4 N6 N4"}, {{"collect", "O2.1:9"}});
  // The matches above and below the three crunkies take one layer each from all of them. With two
  // of three layers gone they are of type Crunky_HP3, and the next hit breaks one. The goal stays
  // at 9 until then.
  Do({"swap 3 2 2 2", "settle", "swap 3 0 2 0", "settle", "expect level.goals.Crunky 9"});
  EXPECT_EQ(CountBlocks(Crunky_HP3), 3);
  Blast(0, 1);
  Do("expect level.goals.Crunky 8");
  EXPECT_EQ(BlockAt(0, 1), None);
  EXPECT_TRUE(board().GetSlot(0, 1)->gravity);
}

TEST_F(BlockerTest, AMatchedPieceLosesOnlyItsJailAndAMatchBesideOneDoesNothing) {
  PlayRows({"N4:O1", "N2:O1 N2 N3 N2"}, {{"collect", "O1:2"}});
  Do({"swap 3 0 2 0", "settle", "wait 1", "expect level.goals.ChocolateJail 1"});
  // The jailed N2 at (0, 0) was part of the match but lost only its jail; the two free N2 are
  // gone. The jailed N4 above it was merely next to the match and keeps its jail, so one is left.
  EXPECT_EQ(Colours(4, 2), (Rows{"4...", "2__3"}));
  EXPECT_EQ(CountBlocks(ChocolateJail), 1);
}

TEST_F(BlockerTest, ADrinkFeelsOnlyItsOwnColour) {
  PlayRows({"N1 N1 N3 N1", "O11.1.H2 . . .", "N5 N5 N3 N5"}, {{"collect", "O11:2"}});
  // Matches of N1 above and N5 below leave the drink alone. The later crush beside it names colour
  // 0 as its source, and that one counts.
  Do({"swap 3 0 2 0", "settle", "swap 3 2 2 2", "settle", "expect level.goals.CarbonatedDrink 2"});
  game().EventCounter();
  board().SlotCrush(0, 0, {.radius = true, .fromCrushId = 0});
  Do("expect level.goals.CarbonatedDrink 1");
  EXPECT_EQ(BlockAt(0, 1), None);
}

TEST_F(BlockerTest, ABagJailsEveryThirdCountedTurnUnlessStunned) {
  PlayRows({"R:O6.2.1 N1 N2 N3 N4 N1 N2 N3 N4", "N2 N3 N4 N1 N2 N3 N4 N1 N2"});
  // The jail comes on the third turn, and the next would be due on the sixth. The blast after the
  // fifth stuns the bag, so the sixth turn adds none.
  for (const int jails : {0, 0, 1, 1, 1}) {
    PassTurns();
    EXPECT_EQ(CountBlocks(ChocolateJail), jails);
  }
  Blast(0, 1);
  PassTurns();
  EXPECT_EQ(CountBlocks(ChocolateJail), 1);
}

TEST_F(BlockerTest, TheFirstCrowTakesTheOnlyPieceAndFliesToItsGoalWhenHit) {
  PlayRows({"O4 N2 O4"}, {{"collect", "O4:2"}});
  PassTurns();
  // The first crow has changed places with the N2, which now lies at x 0. The second crow finds no
  // piece to take and stays where it is.
  EXPECT_EQ(Colours(3, 1), Rows{"2__"});
  EXPECT_EQ(BlockAt(1, 0), Crow);
  EXPECT_EQ(BlockAt(2, 0), Crow);
  ExpectAllAtRest();
  Blast(1, 0);
  Do("expect level.goals.Crow 1");
}

TEST_F(BlockerTest, ABoosterMovesTheCrowsButNotTheSlime) {
  PlayRows({"O4 N2 O4 . O9 N1 N2 N3 N4"});
  PlayerDataManager::Instance().UpdateBoosterData(BoosterType::Hammer, 2);
  Do({"wait 1.5", "tap Hammer", "cell 8 0", "wait 2.5", "settle", "expect level.moves 50"});
  EXPECT_EQ(Colours(3, 1), Rows{"2__"});
  EXPECT_EQ(BlockAt(1, 0), Crow);
  // The slime bred once as the level opened. The hammer leaves it at one child, and only a real
  // turn brings the second.
  EXPECT_EQ(CountBlocks(GreenSlimeChild), 1);
  PassTurns();
  EXPECT_EQ(CountBlocks(GreenSlimeChild), 2);
}

TEST_F(BlockerTest, AMagicalCrowRemovesASpecialWithoutSettingItOff) {
  PlayRows({"N2 O7 N3H N4"});
  PassTurns();
  // Had the row special gone off, it would have cleared the N2 and N4 in its row; both are still
  // there.
  EXPECT_EQ(Colours(4, 1), Rows{"2__4"});
  EXPECT_EQ(BlockAt(1, 0), MagicalCrow);
}

TEST_F(BlockerTest, SlimeCreepsOnUnlessAChildWasBroken) {
  PlayRows({"O9 N1 N2 N3 N4"});
  PassTurns();  // It has bred once already, as the level opened.
  EXPECT_EQ(BlockAt(2, 0), GreenSlimeChild);
  Blast(2, 0);
  EXPECT_EQ(Cell(2, 0), "N2");
  // Breaking the child at (2, 0) costs the slime its next turn, so the count stays at 1 and rises
  // to 2 on the turn after.
  for (const int children : {1, 2}) {
    PassTurns();
    EXPECT_EQ(CountBlocks(GreenSlimeChild), children);
  }
}

TEST_F(BlockerTest, PlayResumesWithTheLastSlimeAndNeverAfterAResult) {
  // The second slime has nowhere to go, and so is done at once.
  PlayRows({"O9 N1 N2 . O9"}, {{"moves", 2}});
  game().TurnStart();
  game().TurnEnd();
  RunUntil([] { return game().spreadingBlockerCount > 0; });
  Do("wait .5");
  // The first slime is still creeping, so the one that finished at once must not have handed play
  // back.
  EXPECT_FALSE(game().isPlaying);
  Do("settle");
  PassTurns();
  Do({"wait 5", R"(expect level.result "lost")"});
  // The level had two moves and two turns have passed. The slime's work in the last turn must not
  // restart play or lock falling after the result.
  EXPECT_FALSE(game().isPlaying || game().isLockDrop);
}

TEST_F(BlockerTest, YarnUnravelsFromABrokenButtonAndSparesOneWithAnotherThread) {
  PlayRows({". . . E:YARN.3", ". . . E:YARN", "E:YARN.1 E:YARN E:YARN E:YARN.2"});
  // Plain yarn ignores a blast, so all six cells stay. Breaking the button at (0, 0) then takes x
  // 0 to 2 of the bottom row, but the button at (3, 0) also holds the thread going up and
  // survives. It takes two blasts, and the rest goes with it.
  Blast(1, 0);
  EXPECT_EQ(CountBlocks(Yarn), 6);
  Blast(0, 0);
  EXPECT_EQ(CountBlocks(Yarn), 3);
  Blast(3, 0);
  Blast(3, 0);
  EXPECT_EQ(CountBlocks(Yarn), 0);

  PlayRows({"E:YARN.1 E:YARN E:YARN E:YARN E:YARN.1"});
  // Crushed directly, because Blast would wait for this end to finish unravelling before the other
  // one started.
  board().SlotCrush(0, 0, {});
  Blast(4, 0);
  EXPECT_EQ(CountBlocks(Yarn), 0) << "unravelled from both ends at once";
}

TEST_F(BlockerTest, AFullCandyFactoryTurnsThreePiecesItsColourAtTheTurnsEnd) {
  // Its only targets are the three pieces beside it, which cannot line up; the top row with the spare move is safe.
  Rows rows(kBoardSize, ".");
  rows[0] = "N5:SAFE N5:SAFE N6:SAFE N5:SAFE";
  rows[6] = ". N4 .";
  rows[7] = "N2 O3.1 N3";
  Play({Board(rows)});
  const auto reds = [] {
    return std::ranges::count_if(board().AllSlots(),
                                 [](Slot* cell) { return cell->GetChip() && cell->GetChip()->id == 0; });
  };
  // Three hits fill the factory, but the pieces around it change colour only when the turn ends.
  for (int hit = 0; hit < 3; ++hit) Blast(1, 1);
  EXPECT_EQ(reds(), 0) << "it waits for the end of the turn";
  PassTurns();
  EXPECT_EQ(reds(), 3);
  EXPECT_EQ(board().GetBlock(1, 1)->blockType, CandyFactory_1) << "and is there to fill again";
}

TEST_F(BlockerTest, ARibbonUnrollsOnlyOnceTheLastKnotOfItsChainIsCut) {
  // ━ ━(2) ━ ┓ over ┃, over ━ ━(1) ┛, and a piece of another chain beside it.
  PlayRows({"E:RBN01 E:RBN01.2 E:RBN01 E:RBN05", ". N3 . E:RBN02", "N1 E:RBN01 E:RBN01.1 E:RBN06 N2 E:RBN01.1"});
  EXPECT_EQ(CountBlocks(Ribbon), 9);
  Blast(0, 2);
  // Both crushes share one event, so the knot of two at (1, 2) loses a single layer. The blast at
  // (2, 0) cuts the other knot, and the one layer still left holds all eight cells of the chain.
  game().EventCounter();
  board().SlotCrush(1, 1, {.radius = true});  // A match beside the knot, and a blast through it, in one event.
  board().SlotCrush(1, 2, {});
  Blast(2, 0);
  Do("wait 3");
  EXPECT_EQ(CountBlocks(Ribbon), 9) << "a knotless cell takes no hit, and one knot is left";
  EXPECT_FALSE(board().GetSlot(2, 0)->gravity);

  Blast(1, 2);
  Do("wait 3");
  EXPECT_EQ(CountBlocks(Ribbon), 1) << "the other chain keeps its knot";
  for (const auto [x, y] : {std::pair(0, 2), {3, 1}, {1, 0}}) EXPECT_TRUE(board().GetSlot(x, y)->gravity);
}

TEST_F(BlockerTest, AClosedRibbonUnrollsBothWaysAndMeetsItself) {
  PlayRows({"E:RBN04 E:RBN01.1 E:RBN05", "E:RBN03 E:RBN01 E:RBN06"});
  // The ring of six has a single knot. Cutting it starts an end in each direction, and the two
  // must meet without leaving a cell behind.
  Blast(1, 1);
  Do("wait 3");
  EXPECT_EQ(CountBlocks(Ribbon), 0);
}

TEST_F(BlockerTest, MilkRisesToTheExitsAndThenCrackersDrop) {
  PlayRows({". . E:G:BDS", ". . N2", ". . N3:BDE", "O10 O10 N4", "N1:MK N2:MK N3:MK"},
           {{"goal", "CollectCracker"}, {"collect", "N0O:1"}});
  // One blast is not enough to allow crackers. After the second, both O10 cells are gone although
  // only (0, 1) was struck.
  Blast(0, 1);
  EXPECT_FALSE(game().canMakeOreoCracker);
  Blast(0, 1);
  EXPECT_EQ(CountBlocks(MilkCarton), 0);
  Blast(2, 4);
  EXPECT_EQ(Count(ChipType::OreoCracker), 1);
}

TEST_F(BlockerTest, NumberChocolatesWakeInOrder) {
  PlayRows({"O13.1:1 O13.2:2 O13.3:2 O13.4:3 O13.4:12"}, {{"collect", "O13:5"}});
  EXPECT_EQ(Count(ChipType::NumberChocolate), 1);
  // This one is still asleep, so the blast does nothing. The number after the colon is the order:
  // breaking 1 wakes both that are marked 2, and once those are gone 3 wakes while 12 sleeps on.
  // Three of five are then collected.
  Blast(3, 0);
  Blast(0, 0);
  EXPECT_EQ(Count(ChipType::NumberChocolate), 2);
  Blast(1, 0);
  Blast(2, 0);
  EXPECT_EQ(Count(ChipType::NumberChocolate), 1);
  Do("expect level.goals.NumberChocolate 2");
}

TEST_F(BlockerTest, APocketCountsTheCandyThatRollsIntoIt) {
  PlayRows({"N0L N2 N3 O12"}, {{"collect", "N0P:2"}});
  Do({"swap 0 0 1 0", "settle", "expect level.goals.PocketCandy 1"});
  EXPECT_EQ(BlockAt(3, 0), Pocket);
}

TEST_F(BlockerTest, MilkOnTheRoadRescuesAFriend) {
  Play({Board({"N5 N5 N6 N5 . . . . .", ".", ".", ".", ".", ".", ".", ".",
               "N1 N2:B1 O5:B1 N3:B1 N4:B1 N1:B1 N2:B1 N3:B1 N4:B1"},
              {{"road", "00:80"}})},
       {{"goal", "TumbleVale"}, {"collect", "O5:2"}});
  // The blast opens the cell before the friend, not the friend's own; the milk has to do the rest.
  Blast(1, 0);
  Do({"wait 4", "expect level.goals.RescueFriend 1"});
  EXPECT_EQ(CountBlocks(RescueFriend), 0);
}

TEST_F(BlockerTest, AFigureIsFreedOnlyWhenItsLastCoverGoes) {
  PlayRows({"N1:RB12:O1", "N2:B1"}, {{"goal", "RescueGingerMan"}, {"collect", "RB:2"}});
  // Clearing (0, 0) uncovers only part of the figure, so the goal still reads 2 until the jail at
  // (0, 1) goes as well.
  Blast(0, 0);
  Do("expect level.goals.RescueGingerMan 2");
  Blast(0, 1);
  Do({"wait 3", "expect level.goals.RescueGingerMan 1"});
}

TEST_F(BlockerTest, DigBlocksGiveUpWhatIsBuriedInThem) {
  const Json digging{{"goal", "Digging"}, {"collect", "O8:2,O8.1:2"}};
  PlayRows({"O8.H1.B1 O8.H1 O8.H1 O8.H1 O8.H2.B2 O8.H1 O8.G1.T1", "O8.H1 O8.H2 O8.H1 O8.H1 O8.H1.C1 O8.H1.B3 O8.H1"},
           digging);
  const auto standing = [] {
    return std::ranges::count_if(kAllPositions, [](auto at) { return BlockAt(at.x, at.y) != None; });
  };
  const auto before = standing();
  // A blast strikes one cell, yet four blocks fall here and two more after the next one, so what
  // is buried in the struck blocks does the rest.
  Blast(0, 1);
  EXPECT_EQ(before - standing(), 4);
  Blast(5, 0);
  EXPECT_EQ(before - standing(), 6);
  Blast(4, 1);
  Do("expect level.moves 50");
  Blast(4, 1);
  Blast(4, 0);
  Blast(6, 1);
  Do({"expect level.moves 55", "expect level.goals.DiggingCandy 1"});
  EXPECT_EQ(Level()["goals"].back(), 1);
}

TEST_F(BlockerTest, ALastMoveThatDigsUpTheGoalWins) {
  // With one move in the level, the goal must be credited before running out of moves is judged,
  // or this would be a loss.
  PlayRows({"N2 N2 N3 N2", "O8.H1.C1 . . ."}, {{"goal", "Digging"}, {"collect", "O8:1"}, {"moves", 1}});
  Do({"swap 3 1 2 1", "settle", R"(expect level.result "won")"});
}

TEST_F(BlockerTest, AFullFactoryHoldsNothingUpAndSpreadsOnceAllowed) {
  PlayRows({"O3.1 . N2 . N3 . N4"});
  // One hit more than it takes to fill the factory. No turn ends here, so nothing may spread until
  // the flag is set, and the extra hit must not bring a second spread.
  for (int hit = 0; hit < 4; ++hit) Blast(0, 0);
  const auto reds = [] {
    return std::ranges::count_if(board().AllSlots(), [](Slot* s) { return s->GetChip() && s->GetChip()->id == 0; });
  };
  EXPECT_EQ(reds(), 0);
  game().canBombCandyFactory = true;
  RunUntil([&] { return reds() > 0; });
  EXPECT_EQ(reds(), 3);
  Do("wait .1");
  EXPECT_TRUE(game().CanISpewCandyFactory());
}

}  // namespace
}  // namespace plosk
