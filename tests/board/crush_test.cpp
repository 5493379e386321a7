/*
 * Crushes cells directly through SlotCrush, without playing moves, and checks what blockers,
 * neighbours, score and pieces make of it. Hits on a blocker are limited by the event counter, so
 * a test that wants a new hit must advance it first. Effects that take time, such as falling or a
 * bomb's sweep, are read only after a wait.
 */
#include "board/live_board_test.hpp"
#include "pieces/blockers/block_interface.hpp"

namespace plosk {
namespace {

class CountingBlock : public BlockInterface {
 public:
  CountingBlock() : BlockInterface(kBrittle) {}

  // Adds only what TakeHit() grants, so a second crush in the same event adds nothing. The block
  // never removes itself, which lets one block serve for many hits.
  void BlockCrush(int /*fromCrushId*/, int /*subId*/) override { hits += TakeHit(); }
  bool CanBeCrushedByNearSlot() const override { return feelsNeighbours; }
  using BlockInterface::Remove;

  bool feelsNeighbours = true;
  int hits = 0;
};

class CrushTest : public LiveBoardTest {
 protected:
  static CountingBlock& PutBlock(int x, int y) {
    Slot& slot = *board().GetSlot(x, y);
    auto& block = slot.node.AddChild("Block").Add<CountingBlock>();
    // The block must know its cell, and the cell its block, before Initialize() runs.
    block.slot = slot;
    slot.SetBlock(&block);
    block.Initialize();
    return block;
  }
};

TEST_F(CrushTest, BlockersTakeOneHitAnEventAndOnlyFromAnOpenFloor) {
  Build(Board({"E E E E E"}));
  CountingBlock& left = PutBlock(0, 0);
  CountingBlock& right = PutBlock(2, 0);
  CountingBlock& behind = PutBlock(3, 0);
  const auto hits = [&] { return std::array{left.hits, right.hits, behind.hits}; };
  const auto crush = [](int x, bool radius) {
    // Starts a new event; without it the blocks would refuse the hit, as they do in the first
    // crush below.
    GameMain::main->EventCounter();
    return board().SlotCrush(x, 0, {.radius = radius});
  };

  board().SlotCrush(1, 0, {.radius = true});
  EXPECT_EQ(hits(), (std::array{0, 0, 0})) << "the event that made them";
  EXPECT_FALSE(crush(1, false));
  EXPECT_EQ(hits(), (std::array{0, 0, 0})) << "an explosion";

  left.feelsNeighbours = false;
  EXPECT_FALSE(crush(1, true));
  // The same event as the crush before it, so the right block stays at one hit although it is now
  // crushed directly.
  board().SlotCrush(2, 0, {});
  EXPECT_EQ(hits(), (std::array{0, 1, 0})) << "two crushes of one match";
  EXPECT_TRUE(crush(2, true));
  EXPECT_EQ(hits(), (std::array{0, 2, 0})) << "a blocker passes nothing on";

  board().GetSlot(2, 0)->canBeCrush = false;
  EXPECT_FALSE(crush(2, true));
  // Crushing the neighbour must not hit the closed cell either, so the count stays at 2.
  crush(1, true);
  EXPECT_EQ(hits(), (std::array{0, 2, 0})) << "a cell that cannot be crushed";
}

TEST_F(CrushTest, PiecesSlideRoundABlockerAndFallInOnceItBreaks) {
  Build(Board({"N2 .", "N1 .", "E E"}));
  CountingBlock& block = PutBlock(0, 0);
  Do("wait 1");
  // N1 slid past the block to (1, 0) and N2 dropped into the cell it left.
  EXPECT_EQ(Colours(2, 2), (Rows{"2.", "_1"}));
  block.Remove();
  Do("wait 1");
  EXPECT_EQ(Colours(2, 2), (Rows{"_.", "21"}));
}

TEST_F(CrushTest, ScoreGrowsWithTheComboOutsideTheBonusAndSparesTheImmune) {
  Build(Board({"N1 N2 N3 N4:B2"}));
  GameMain& game = *GameMain::main;
  const auto scoreOf = [&](int x) {
    // Reset each time, so the result is the score of this one crush.
    game.SetScore(0);
    board().SlotCrush(x, 0, {.scoreType = ScoreType::Match3, .addScoreBlockCount = 2});
    return game.Score();
  };
  EXPECT_EQ(scoreOf(0), 100);
  game.ComboCount = 3;
  EXPECT_EQ(scoreOf(1), 300);
  game.isBonusTime = true;
  EXPECT_EQ(scoreOf(2), 100);

  const Slot& slot = *board().GetSlot(3, 0);
  slot.GetChip()->SetMutekiTime(1);
  // Each crush takes one of the two layers of B2, scoring nothing and leaving the immune piece
  // whole.
  EXPECT_EQ(scoreOf(3), 0);
  EXPECT_TRUE(slot.IsExistRockCandy());
  EXPECT_EQ(scoreOf(3), 0);
  EXPECT_FALSE(slot.IsExistRockCandy());
  EXPECT_FALSE(slot.GetChip()->destroing);
}

TEST_F(CrushTest, ALineBombFiresAcrossASweepAlongItsLine) {
  Build(Board({". N3:DDL .", "N2:DDL N1H N4:DDL"}));
  board().SlotCrush(1, 0, {.crushDir = Side::Right});
  Do("wait 2");
  // The sweep goes right, so the bomb clears the column: N3 above it goes, while N2 and N4 beside
  // it stay.
  EXPECT_EQ(Colours(3, 2), (Rows{"._.", "2_4"}));
}

TEST_F(CrushTest, ADelayedCrushDoesNotReachTheNextLevel) {
  Build(Board({"N1"}));
  board().DelaySlotCrush(.5f, 0, 0, {});
  Build(Board({"N2"}));
  Do("wait 2");
  EXPECT_EQ(Colours(1, 1), Rows{"2"});
}

}  // namespace
}  // namespace plosk
