/*
 * Level texts with rails, turning areas and moving areas are played here, and the bottom left
 * corner is then read back as digits. PlayBeside enters the level, EndTurn runs one turn and
 * checks that all pieces lie still, and Colours shows where they went. The start of play already
 * moves an area once, so the first expectation often differs from the rows as written.
 */
#include "board/live_board_test.hpp"

namespace plosk {
namespace {

class MovingBoardsTest : public LiveBoardTest {
 protected:
  // Plays the rows with a block of cells far from them, so that there is always a move and never a shuffle.
  void PlayBeside(Rows rows, Json members = Json::object()) {
    // Blank rows fill up to one less than the board, as the block takes the top row. Its four
    // cells count towards the size of the board: swapping the last two makes three N6 in a line.
    rows.insert(rows.begin(), kBoardSize - 1 - rows.size(), ".");
    rows.insert(rows.begin(), ". . . . . N6 N6 N5 N6");
    Play({Board(rows, members)});
  }

  void EndTurn(std::optional<BoardPosition> crushed = {}) {
    GameMain::main->TurnStart();
    // The chip is left out of the crush so that the colours compared afterwards differ by the
    // movement alone.
    if (crushed) board().SlotCrush(crushed->x, crushed->y, {.includeCrushChip = false});
    GameMain::main->TurnEnd();
    Do("settle");
    ExpectAllAtRest();
  }
};

TEST_F(MovingBoardsTest, ARailCarriesItsPiecesOneCellEachTurn) {
  PlayBeside({"N2:RAIL11 N3:RAIL10 . . . .", "N1:RAIL01 N4:RAIL00 . N5:RAIL50 . E:RAIL30"});
  EXPECT_EQ(Colours(6, 2), (Rows{"23....", "14.5._"}));
  EndTurn();
  EXPECT_EQ(Colours(6, 2), (Rows{"12....", "43._.5"}));
}

TEST_F(MovingBoardsTest, ARailThatDoesNotCloseStandsStill) {
  // Cell 0 leads into the pair 1 and 2, which point at each other, and cell 5 points at a cell
  // that the board lacks.
  PlayBeside({"N1:RAIL10 N2:RAIL20 N3:RAIL10 . N4:RAIL50 N5:RAIL60"});
  EXPECT_EQ(log.Count("rail next position is null"), 2);
  EndTurn();
  EXPECT_EQ(Colours(6, 1), Rows{"123.45"});
}

TEST_F(MovingBoardsTest, AnAreaTurnsAtTheStartAndThenOnlyAfterACrushInside) {
  PlayBeside({"N1 N2 N3", "N4 N5 N6", ". N1 N2"}, {{"rotation", "11:3C"}});
  // Clockwise, the left column read upwards becomes the top row: blank, 4, 1.
  const Rows once{".41", "152", "263"};
  EXPECT_EQ(Colours(3, 3), once);
  EndTurn(BoardPosition{3, 0});
  EXPECT_EQ(Colours(3, 3), once);
  EndTurn(BoardPosition{2, 2});
  EXPECT_EQ(Colours(3, 3), (Rows{"21.", "654", "321"}));
}

TEST_F(MovingBoardsTest, GeneratorsStayWhereTheyAreWhileAnAreaTurns) {
  PlayBeside({"N1:G N2", "N3 N4"}, {{"rotation", "11:2R"}, {"drop", "01=N6:N6:N6:N6:N6:N6:N6"}});
  EXPECT_EQ(Colours(2, 2), (Rows{"24", "13"}));
  for (int x : {0, 1}) board().GetSlot(x, 1)->GetChip()->HideChip(false);
  Do("wait 1");
  EXPECT_EQ(Colours(2, 2), (Rows{"6_", "13"}));
}

TEST_F(MovingBoardsTest, AnAreaGoesAndReturnsWithItsGenerator) {
  PlayBeside({"N1:G N2 N3"}, {{"moving", "0020:31"}, {"drop", "00=N6:N6:N6:N6:N6:N6:N6"}});
  EXPECT_EQ(Colours(5, 1), Rows{"..123"});
  board().GetSlot(2, 0)->GetChip()->HideChip(false);
  EndTurn(BoardPosition{0, 0});
  EXPECT_EQ(Colours(5, 1), Rows{"..623"});
  EndTurn(BoardPosition{4, 0});
  EXPECT_EQ(Colours(5, 1), Rows{"623.."});
}

TEST_F(MovingBoardsTest, NoCellIsLostToTheEdgeOrToAnotherCell) {
  struct Case {
    const char* member;
    const char* areas;
  };
  for (const Case c : {Case{"rotation", "01:3C"},
                       {"rotation", "11:3C,21:3R"},
                       {"moving", "0202:22"},
                       {"moving", "0212:22"},
                       {"moving", "0200:23"}}) {
    SCOPED_TRACE(c.areas);
    PlayBeside({"N1 N2 N3 N4", "N3 N4 N5 N6", "N5 N6 N1 N2"}, {{c.member, c.areas}});
    EXPECT_EQ(board().AllSlots().size(), 12 + 4);
    ExpectAllAtRest();
  }
}

}  // namespace
}  // namespace plosk
