/*
 * Checks the rules for matches, swaps and hints on hand-written boards, without a running game.
 * BoardOf turns rows of characters into a snapshot, on which the tests either search for the best
 * match or list the possible moves and choose a hint among them. Some change single cells
 * afterwards, to show that one property alone decides the outcome.
 */
#include <gtest/gtest.h>

#include "gameloop/rules/move_finder.hpp"

namespace plosk {
namespace {

// Top row first. A digit is a plain piece, a letter a line bomb of colour 1 (h), a rainbow (w) or a candy (c).
BoardSnapshot BoardOf(const std::vector<std::string>& rows) {
  BoardSnapshot board;
  for (int y = 0; y < std::ssize(rows); ++y) {
    // Rows are written top first while y counts from the bottom: of three rows, y = 0 reads the
    // last one.
    const std::string& row = rows[rows.size() - 1 - y];
    for (int x = 0; x < std::ssize(row); ++x) {
      if (row[x] == '.') continue;
      // The digit gives the colour, so '2' becomes 2. For a letter that sum means nothing, and the
      // whole piece is replaced below.
      BoardSnapshot::Piece piece{ChipType::SimpleChip, row[x] - '0', 1, true};
      if (row[x] == 'h') piece = {ChipType::HBomb, 1, 7, true};
      if (row[x] == 'w') piece = {ChipType::RainbowBomb, -1, 5};
      if (row[x] == 'c') piece = {ChipType::CandyChip};
      board[{x, y}] = {.piece = piece, .isOpen = true, .canBeCrush = true};
    }
  }
  return board;
}

TEST(MatchRules, TheShapeDecidesTheReward) {
  const struct {
    std::vector<std::string> rows;
    ChipType reward;
    size_t cells;
  } cases[] = {
      {{"111"}, ChipType::None, 3},
      {{"1..", "111"}, ChipType::None, 3},
      {{"1111"}, ChipType::VBomb, 4},
      {{"1", "1", "1", "1"}, ChipType::HBomb, 4},
      {{"1..", "1..", "111"}, ChipType::SimpleBomb, 5},
      {{".1..", ".1..", "1111", ".1.."}, ChipType::SimpleBomb, 7},
      {{"11111"}, ChipType::RainbowBomb, 5},
      {{"..1..", "..1..", "11111"}, ChipType::RainbowBomb, 7},
  };
  for (const auto& [rows, reward, cells] : cases) {
    SCOPED_TRACE(testing::PrintToString(rows));
    const auto match = FindBestSolution(BoardOf(rows));
    // Must hold before the match is dereferenced below.
    ASSERT_TRUE(match);
    EXPECT_EQ(match->Reward(), reward);
    EXPECT_EQ(match->Cells().size(), cells);
  }
  // Neither a square of four nor three in a row with a gap is a match.
  EXPECT_FALSE(FindBestSolution(BoardOf({"11.", "11.1"})));
}

TEST(MatchRules, TheHeavierMatchGoesFirstAndThenTheLeftmost) {
  // The line bomb weighs 7, so 1h1 comes to 9 and beats four plain pieces.
  EXPECT_EQ(FindBestSolution(BoardOf({"2222.1h1"}))->color, 1);
  EXPECT_EQ(FindBestSolution(BoardOf({"222.111"}))->color, 2);
}

TEST(MatchRules, ACellThatCannotBeCrushedNeitherMatchesNorHoldsUpOtherMatches) {
  // With its 9 against 3 the left match would win, so finding colour 2 shows that the barred cell
  // took it out.
  BoardSnapshot board = BoardOf({"1h1.222"});
  board[{1, 0}].canBeCrush = false;
  EXPECT_EQ(FindBestSolution(board)->color, 2);
}

// A board searched again only along the lines that changed since it last held no match finds what a whole search finds.
TEST(MatchRules, ASearchAlongTheChangedLinesFindsWhatAWholeSearchFinds) {
  const BoardSnapshot before = BoardOf({"3.1..", "2.12.", "1122."});
  ASSERT_FALSE(FindBestSolution(before));
  const struct {
    BoardPosition at;
    int color;
  } changes[] = {{{2, 0}, 1}, {{3, 2}, 2}, {{4, 0}, 2}, {{1, 1}, 1}, {{0, 2}, 4}};
  int matches = 0;
  for (const auto& [at, color] : changes) {
    SCOPED_TRACE(testing::Message() << at.x << " " << at.y);
    BoardSnapshot after = before;
    // Copies a whole cell that holds a piece, since some of the changed places, such as 3 2, are
    // empty.
    after[at] = before[{0, 0}];
    after[at].piece.color = color;
    BoardLines changed;
    changed.Mark(at);
    const auto whole = FindBestSolution(after), along = FindBestSolution(after, changed);
    ASSERT_EQ(whole.has_value(), along.has_value());
    if (whole) EXPECT_EQ(whole->centre, along->centre);
    if (whole) ++matches;
  }
  // Keeps the comparison from passing on boards without any match: the first three changes
  // complete a line, and the last two do not.
  EXPECT_EQ(matches, 3);
}

TEST(MoveRules, WallsBlockersAndTunnelsForbidASwap) {
  const BoardSnapshot open = BoardOf({"1121"});
  ASSERT_EQ(FindMoves(open).size(), 1);
  EXPECT_TRUE(FindMoves(open).front().Joins({3, 0}, {2, 0}));
  for (const auto obstacle :
       {&BoardSnapshot::Cell::hasWallRight, &BoardSnapshot::Cell::hasBlocker, &BoardSnapshot::Cell::isOpen}) {
    BoardSnapshot board = open;
    // Flipping suits all three: the wall and the blocker appear, and the open cell closes. Cell 2
    // 0 is part of the only move, so each must leave none.
    board[{2, 0}].*obstacle ^= true;
    EXPECT_TRUE(FindMoves(board).empty());
  }
}

TEST(MoveRules, ACandyThatCanRollKeepsABoardAlive) {
  BoardSnapshot board = BoardOf({"1c2"});
  // No swap makes a match here, yet the candy still counts as a way on until a blocker holds it.
  EXPECT_TRUE(FindMoves(board).empty());
  EXPECT_TRUE(IsCanMixMoves(board));
  board[{1, 0}].hasBlocker = true;
  EXPECT_FALSE(IsCanMixMoves(board));
}

TEST(MoveRules, TheHintPrefersFiveThenAnySpecialThenWeight) {
  const std::pair<std::vector<std::string>, BoardPosition> cases[] = {
      {{"..1.....2", "11311.224", "........2"}, {2, 1}},
      {{"..1......", "1131.ww.."}, {2, 0}},
      {{"1121.hh.", ".", "ww"}, {0, 0}},
      {{"2232.1h31"}, {7, 0}},
  };
  // In the first board the 3 at 2 1 trades with the 1 above it for five in a row, ahead of three
  // 2s. In the last, trading the 3 at 7 0 gives 1h1 with a weight of 9, against 3 for the 2s.
  for (const auto& [rows, from] : cases) {
    const BoardSnapshot board = BoardOf(rows);
    const Moves moves = FindMoves(board);
    EXPECT_EQ(ChooseHint(board, moves).from, from) << testing::PrintToString(rows);
  }
}

}  // namespace
}  // namespace plosk
