/*
 * Lets pieces fall on small boards and compares where they come to rest, or which pieces a
 * generator made. A test builds its board, lets time pass with Do or driver->Step(), and then
 * reads the cells. In the expected rows a digit is a piece's colour, "_" an empty cell and "." a
 * place with no cell. Rows run from the top down, so the last one is y = 0.
 */
#include <set>

#include "board/live_board_test.hpp"

namespace plosk {
namespace {

using GravityTest = LiveBoardTest;

TEST_F(GravityTest, PiecesFallAndSlide) {
  struct Case {
    const char* what;
    Rows start, end;
  };
  // A piece slides sideways only into a cell that nothing above can fill: in the case fed from
  // above, N2 falls to the bottom of its column and N1 stays on its ledge. A wall between two
  // lower cells stops a slide to the right but not one to the left, so the two cases with WV end
  // differently.
  const Case cases[] = {
      {"down", {"N1", "N2", "E", "E"}, {"_", "_", "1", "2"}},
      {"up", {"E:DU", "E:DU", "N1:DU", "N2:DU"}, {"1", "2", "_", "_"}},
      {"right", {"N1:DR N2:DR E:DR E:DR"}, {"__12"}},
      {"left", {"E:DL E:DL N1:DL N2:DL"}, {"12__"}},
      {"round a bend", {"N1 . .", "E:DR E:DR E:DR"}, {"_..", "__1"}},
      {"off a ledge", {"N1 .", ". E", ". E"}, {"_.", "._", ".1"}},
      {"off a ledge sideways", {". E:DR", "N1:DR ."}, {".1", "_."}},
      {"not out of a locked cell", {"N1:DDL .", ". E"}, {"1.", "._"}},
      {"not into a cell that is fed from above", {". N2", ". E", "N1 E", ". E"}, {"._", "._", "1_", ".2"}},
      {"not through a wall, nor round it", {"N1 N2", "E:WH N3"}, {"12", "_3"}},
      {"not past a wall to the right", {"N1 .", "N2:WV E"}, {"1.", "2_"}},
      {"past a wall to the left", {". N1", "E:WV N2"}, {"._", "12"}},
      {"not into the side of a tunnel", {"N1", "E:TN1"}, {"1", "_"}},
      {"along a tunnel", {"N1", "E:TN2", "E"}, {"_", "_", "1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(Board(c.start));
    Do("wait 2");
    // Colours gives one character a cell, so the expected rows also tell how much of the board to
    // read.
    EXPECT_EQ(Colours(std::ssize(c.end[0]), std::ssize(c.end)), c.end);
    ExpectAllAtRest();
  }
}

TEST_F(GravityTest, APieceWithTwoWaysDownTakesEither) {
  std::set<Rows> endings;
  // With an even choice, twelve runs would all go the same way only about once in 2000.
  for (int i = 0; i < 12; ++i) {
    Build(Board({". N1 .", "E . E"}));
    Do("wait 0.6");
    endings.insert(Colours(3, 1));
  }
  EXPECT_THAT(endings, testing::ElementsAre(Rows{"1._"}, Rows{"_.1"}));
}

// Pieces at rest leave their updates out until something sets them going again, which must always reach them.
TEST_F(GravityTest, APieceAtRestStillAnswersWhateverMovesItOrMakesItImmune) {
  // Each part starts from a fresh board proved to be at rest, or the piece might still be updating
  // and the test would pass for the wrong reason.
  const auto settle = [this] {
    Build(Board({"N1 N2 N3"}));
    Do("wait 1");
    ExpectAllAtRest();
  };
  const auto chipAt = [](int x) { return board().GetSlot(x, 0)->GetChip(); };
  const auto holderAt = [](int x) { return board().GetSlot(x, 0)->slotForChip; };

  settle();
  // Both pieces are fetched before either is handed over, since SetChip changes what chipAt finds.
  Chip* first = chipAt(0);
  Chip* second = chipAt(1);
  holderAt(1)->SetChip(first);
  holderAt(0)->SetChip(second);
  Do("wait 1");
  EXPECT_EQ(Colours(3, 1), Rows{"213"}) << "handed to each other's cells";
  ExpectAllAtRest();

  settle();
  chipAt(2)->node.SetPosition(chipAt(2)->node.Position() + Vec2(30, 0));
  Do("wait 1");
  ExpectAllAtRest();

  settle();
  // Its own parent no longer moves a piece that has left its cell and is then given one again.
  first = chipAt(0);
  first->SetParentSlot(nullptr);
  // The waits let the piece fall idle with no cell, so that being given one again is what has to
  // wake it.
  Do("wait 0.2");
  first->node.SetLocalPosition({20, 0});
  Do("wait 0.2");
  first->SetParentSlot(holderAt(0).Get());
  Do("wait 1");
  ExpectAllAtRest();

  settle();
  chipAt(1)->SetMutekiTime(.2f);
  EXPECT_TRUE(chipAt(1)->IsMuteki());
  // The immunity must run out by itself, though nothing moves the piece meanwhile.
  Do("wait 1");
  EXPECT_FALSE(chipAt(1)->IsMuteki());
}

TEST_F(GravityTest, ATeleportSendsItsPieceOnWheneverItsTargetIsFree) {
  // Cell (0, 0) sends to (2, 0), which nothing else feeds.
  Build(Board({"N2 . .", "N1 . E"}), Json::object(),
        [](MapBoardData& record) { record.teleport[BoardPosition{0, 0}] = 3; });
  Do("wait 2");
  // N1 went on to (2, 0), and N2 fell into (0, 0) and waits there because the target is taken. The
  // crush below frees it, and N2 follows.
  EXPECT_EQ(Colours(3, 2), (Rows{"_..", "2.1"}));
  ExpectAllAtRest();

  board().SlotCrush(2, 0, {});
  Do("wait 2");
  EXPECT_EQ(Colours(3, 2), (Rows{"_..", "_.2"}));
  ExpectAllAtRest();
}

TEST_F(GravityTest, APausedCellTakesNothingUntilItsLatestPauseIsOver) {
  Build(Board({"N1 .", "E E:G"}));
  const auto pause = [] {
    for (int x : {0, 1}) board().GetSlot(x, 0)->PauseGravity(.5f);
  };
  pause();
  Do("wait 0.3");
  pause();
  // Now at 0.7: the first pause would have ended at 0.5, but the second runs from 0.3 to 0.8. By
  // 0.9 both cells are filled, one from above and one by its generator.
  Do("wait 0.4");
  EXPECT_EQ(Colours(2, 1), Rows{"__"});
  Do("wait 0.2");
  EXPECT_TRUE(board().GetSlot(0, 0)->GetChip());
  EXPECT_TRUE(board().GetSlot(1, 0)->GetChip());
}

TEST_F(GravityTest, AGeneratorDropsItsListInOrderAndThenRandomPieces) {
  Rows column(8, ". . . . E");
  column.insert(column.begin(), ". . . . E:G");
  // Key 48 is the cell at x = 4, y = 8, the top of the column. A 0 in the list leaves the piece to
  // chance, and the colours allow only N6, so chance shows as N6.
  Build(Board(column, {{"drop", "48=N1:0:N2B:0:0:0:N3V"}, {"colours", "0,0,0,0,0,1"}}));
  Do("wait 4");
  std::vector<std::string> dropped;
  // The slots are read from the bottom up, which is the order in which the pieces were dropped.
  for (const Slot* slot : board().AllSlots()) {
    dropped.push_back(MapData::GetChipJsonFormat(slot->GetChip()->chipType, slot->GetChip()->id + 1));
    EXPECT_EQ(slot->GetChip()->node.Opacity(), 1);
  }
  EXPECT_EQ(dropped, (Rows{"N1", "N6", "N2B", "N6", "N6", "N6", "N3V", "N6", "N6"}));
  ExpectAllAtRest();
}

TEST_F(GravityTest, AWeightedGeneratorDropsByWeightUntilTheLevelIsDecided) {
  Build(Board({"E:GS"}, {{"drop", "GS|00=N2-3:N5H-1"}, {"colours", "0,0,0,0,0,1"}}));
  const auto draw = [this] {
    driver->Step();
    Chip* chip = board().GetSlot(0, 0)->GetChip();
    const std::string token = MapData::GetChipJsonFormat(chip->chipType, chip->id + 1);
    // Empties the cell, so that the next step has to make a new piece.
    chip->HideChip(false);
    return token;
  };
  std::map<std::string, int> counts;
  for (int i = 0; i < 400; ++i) ++counts[draw()];
  // Weights 3 and 1 give N2 three draws in four, 300 of 400. The spread is about 9, so 35 leaves
  // room for chance.
  EXPECT_NEAR(counts["N2"], 300, 35);
  EXPECT_EQ(counts["N2"] + counts["N5H"], 400);

  GameMain::main->isGameResult = true;
  // Neither N2 nor N5H any more: the weights are dropped and the colours alone decide.
  EXPECT_EQ(draw(), "N6");
}

TEST_F(GravityTest, ThingsToBringDownComeThreeAtATimeAndFiveInAll) {
  // Played twice, so that a count carried over from the first level would show in the second.
  for (int level = 0; level < 2; ++level) {
    // The things are dealt into a closed pocket; the block beside it keeps a move available.
    Rows rows(5, "E . R R R R R");
    rows.front() = "E:G:BDS . R R R R R";
    Play({Board(rows)}, {{"goal", "BringDown"}, {"collect", "N0D:5"}, {"options", "KeepShow:3"}});
    const auto things = [] {
      return std::ranges::count_if(board().AllSlots(), [](const Slot* slot) {
        const Chip* chip = slot->GetChip();
        // A thing already on its way out no longer counts, as the next may come while it leaves.
        return chip && chip->chipType == ChipType::BringDown && !chip->destroing;
      });
    };
    // Plain pieces are taken away at each step to keep the column moving; a full pocket would give
    // the generator no room.
    const auto clearPlainPieces = [] {
      for (int y = 0; y < 5; ++y) {
        Chip* chip = board().GetSlot(0, y)->GetChip();
        if (chip && chip->chipType != ChipType::BringDown) chip->HideChip(false);
      }
    };
    for (int i = 0; i < 150; ++i, driver->Step()) clearPlainPieces();
    // Nothing can leave yet, so the three stay and hold back the other two.
    EXPECT_EQ(things(), 3);

    board().GetSlot(0, 0)->bringDownEndSlot = true;
    // The limit on steps ends the loop if the things never all come down; the checks after it then
    // fail.
    for (int i = 0; i < 1000 && GameMain::main->targetBringDownRemainCount > 0; ++i, driver->Step()) {
      clearPlainPieces();
      ASSERT_LE(things(), 3);
    }
    Do("settle");
    EXPECT_EQ(GameMain::main->createdBringDownCount, 5);
    EXPECT_EQ(GameMain::main->failReason, GameFailResultReason::Clear);
  }
}

}  // namespace
}  // namespace plosk
