/*
 * Builds small boards from rows of text and checks what stands on them before and after the first
 * moves. Build gives a board to look at or crush directly, while Play starts a level whose moves
 * and waits are then run through Do. Rows are written top first, but y counts from the bottom, so
 * the last row is y = 0. The outline test needs no live board and asks OutlineAt about a bare
 * record.
 */
#include "board/board_outline.hpp"
#include "board/live_board_test.hpp"

namespace plosk {
namespace {

using BoardBuildTest = LiveBoardTest;

TEST_F(BoardBuildTest, TheFirstFillHasNoLineAndNoSquare) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    Build(Board(Rows(9, "R R R R R R R R R")));
    const Rows rows = Colours(9, 9);
    for (const auto [x, y] : kAllPositions) {
      // Looks only towards higher x and y, which is enough since each cell takes its turn as the
      // start. The bounds are tested before the rows are indexed, so a neighbour off the board
      // counts as different.
      const auto same = [&](int dx, int dy) { return x + dx < 9 && y + dy < 9 && rows[y + dy][x + dx] == rows[y][x]; };
      ASSERT_FALSE(same(1, 0) && same(2, 0));
      ASSERT_FALSE(same(0, 1) && same(0, 2));
      ASSERT_FALSE(same(1, 0) && same(0, 1) && same(1, 1));
    }
  }
}

TEST_F(BoardBuildTest, EightColumnsAreCentredWhicheverSideIsEmpty) {
  for (const char* row : {"R R R R R R R R .", ". R R R R R R R R", "R R R R R R R R R"}) {
    Build(Board({row}));
    const std::vector<Slot*> slots = board().AllSlots();
    EXPECT_EQ(slots.front()->node.Position().x, -slots.back()->node.Position().x) << row;
  }
}

TEST_F(BoardBuildTest, AFigureCoversCellsRightAndDownAsFarAsTheBoardGoes) {
  Build(Board({". . . . . . . R:B1:RB42 R:B1", ". . . . . . . R:B1 R:B1"}),
        {{"goal", "RescueGingerMan"}, {"collect", "RB:1"}});
  // The figure starts in the top row at (7, 1) and is four wide, but the board ends at column 8.
  // Cell (8, 0) is one to the right and one down from its start, hence 1 and 1.
  const MapBoardData& data = *board().boardData;
  EXPECT_EQ(data.rescueGinerManSize(8, 0), RescueGingerManSize::Size4x2);
  EXPECT_EQ(data.rescueGingerManSubPosX(8, 0), 1);
  EXPECT_EQ(data.rescueGingerManSubPosY(8, 0), 1);
  for (const Slot* slot : board().AllSlots()) {
    // Tested before each crush, so the figure must stay until the last of its four cells has been
    // crushed.
    EXPECT_EQ(board().ObjRescueGingerMan.size(), 1);
    board().SlotCrush(slot->x, slot->y, {.includeCrushChip = false});
  }
  EXPECT_THAT(board().ObjRescueGingerMan, testing::IsEmpty());
}

TEST_F(BoardBuildTest, AJellyLevelPlaysWithOrWithoutStartingJelly) {
  for (const std::string first : {"N1:J", "N1", "N1:J:RAIL00"}) {
    Play({Board({first + " N1 N2 N1 . N3 N3 N4 N3"})}, {{"goal", "Jelly"}, {"collect", "J:9"}});
    // The swap lines up three N1 in columns 0 to 2. Jelly reaches column 2 only from a plain jelly
    // cell at column 0, not from one that also has RAIL00.
    Do({"swap 2 0 3 0", "settle", "expect level.moves 49"});
    EXPECT_EQ(board().GetSlot(2, 0)->IsPaintedJelly, first == "N1:J") << first;
  }
}

TEST_F(BoardBuildTest, TheTutorialShowsOnlyForNeighboursAndGoesWithTheFirstMove) {
  const Rows rows{"N1 N1 N2 N1 . N3 N3 N4 N3"};
  // Cells 1 and 3 are two apart, so no cursor is shown; 3 and 2 are neighbours, in either order.
  Play({Board(rows, {{"params", "Tutorial:1,0,3,0"}})});
  EXPECT_FALSE(board().slotGroup->Find("TutorialGuideCursor"));
  Play({Board(rows, {{"params", "Tutorial:3,0,2,0"}})});
  EXPECT_TRUE(board().slotGroup->Find("TutorialGuideCursor"));
  Do("swap 2 0 3 0");
  EXPECT_FALSE(board().slotGroup->Find("TutorialGuideCursor"));
}

TEST_F(BoardBuildTest, ARoadLeadsOnToItsSecondBoard) {
  Play({Board({"N1 N1 N2:B1 N1 N2 N3 N3 N4 N3"}, {{"road", "00:80"}}),
        Board({"N5 N5 N6:B1 N5 N6 N3 N3 N4 N3"}, {{"road", "00:80"}})},
       {{"goal", "TumbleVale"}, {"collect", "O5:1"}});
  const Ref<Node> first = board().slotGroup;
  const Vec2 place = first->Position();
  Do({"swap 2 0 3 0"});
  // The reference turns empty when the first board's node is gone; only then is board() sure to be
  // the second one.
  driver->WaitUntil([&] { return !first; }, 20, "the first board to leave");
  EXPECT_EQ(Colours(9, 1), Rows{"556563343"});
  EXPECT_EQ(board().slotGroup->Position(), place);
  Do("wait 3");
  // Filling runs along the road as far as the B1 at column 2 and stops before it.
  EXPECT_TRUE(board().GetSlot(1, 0)->IsFilledSweet);
  EXPECT_FALSE(board().GetSlot(2, 0)->IsFilledSweet);
  ExpectAllAtRest();
}

TEST(BoardOutline, FollowsCornersHolesAndGates) {
  using enum BoardOutlineType;
  MapBoardData board;
  board.slots(4, 4) = board.slots(5, 5) = board.slots(8, 8) = false;
  board.gateEnterX = board.gateEnterY = 0;
  board.gateExitX = 8;
  board.gateExitY = 7;
  struct Case {
    int x, y;
    BoardOutlineType plain, road, digging;
  };
  // A point (x, y) here is a grid corner, from 0 to 9, touching the cells (x-1, y-1) to (x, y). At
  // (5, 5) two missing cells meet diagonally, hence RT_LB; at (9, 9) no cell is left to outline.
  // The gates straighten (0, 0) and (9, 8) for the road goal alone, and digging changes the outer
  // corners but not those round the holes.
  const Case cases[] = {
      {2, 2, Null, Null, Null},
      {9, 9, Null, Null, Null},
      {3, 9, HT, HT, HT},
      {3, 0, HB, HB, HB},
      {0, 3, VL, VL, VL},
      {9, 3, VR, VR, VR},
      {0, 9, RoundLT, RoundLT, LT_Edge},
      {9, 0, RoundRB, RoundRB, RB_Edge},
      {0, 0, RoundLB, VL, LB_Edge},
      {9, 8, RoundRT, HT, RT_Edge},
      {4, 5, LT, LT, LT},
      {5, 4, RB, RB, RB},
      {4, 4, LB, LB, LB},
      {6, 6, RT, RT, RT},
      {5, 5, RT_LB, RT_LB, RT_LB},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{},{}", c.x, c.y));
    EXPECT_EQ(OutlineAt(board, GoalTarget::Score, c.x, c.y), c.plain);
    EXPECT_EQ(OutlineAt(board, GoalTarget::TumbleVale, c.x, c.y), c.road);
    EXPECT_EQ(OutlineAt(board, GoalTarget::Digging, c.x, c.y), c.digging);
  }
}

}  // namespace
}  // namespace plosk
