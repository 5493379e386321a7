/*
 * Checks what single pieces and pairs of pieces do to a full board: which cells they clear, how
 * they merge, score and leave, and whether they hand control back afterwards. Play writes a
 * one-board level to a temporary file and loads it through the driver; a test then swaps or
 * destroys a piece, waits, and looks at the slots. Cells are given by position, with y counted
 * from the bottom, and cells not named hold a cracker. Many boards carry a pair of adjacent
 * rainbows that the test does not use, because crackers alone offer no move.
 */
#include <fstream>
#include <limits>

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/blockers/block_interface.hpp"
#include "pieces/chips/simple_chip.hpp"
#include "pieces/combinations/bomb_mix_effect.hpp"
#include "pieces/effects/score_effect.hpp"
#include "support/game_test.hpp"

namespace plosk {
namespace {

using Cells = std::map<BoardPosition, std::string>;

// The boards are filled with crackers, which neither match nor break, so nothing happens but what a test sets off.
class PiecesTest : public GameTest {
 protected:
  // `floor` lies under every cell.
  void Play(const Cells& cells, const std::string& floor = "", Json level = {{"goal", "Score"}}) {
    // Rows are built from the top down, as the level format lists them. A cell not in the map
    // becomes N0O, and `floor` is appended to each token, so ":B1" puts a layer under the whole
    // board.
    Json rows = Json::array();
    for (int y = kBoardSize - 1; y >= 0; --y) {
      std::string row;
      for (int x = 0; x < kBoardSize; ++x) row += (cells.contains({x, y}) ? cells.at({x, y}) : "N0O") + floor + " ";
      rows.push_back(row);
    }
    // Filled in only when the test gives no number of its own; the tests that count moves rely on
    // this 20.
    if (!level.contains("moves")) level["moves"] = 20;
    level.update({{"stars", {900000, 900001, 900002}}, {"boards", {{{"rows", rows}}}}});
    const Path file = folder.path / "001.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the driver opens the file. A second Play in the same test overwrites it.
    std::ofstream(file) << level;
    Do("level " + file.string());
  }

  // The cell must exist and hold a piece; an empty one would be a null dereference.
  static Chip& ChipAt(int x, int y) { return *BoardManager::main->GetSlot(x, y)->GetChip(); }

  // Rows from the top, separated by spaces, with a # for each cell that passes the test.
  static std::string Picture(bool (*marked)(const Slot&)) {
    // With nine columns and a space after each row, cell (x, y) is character (8 - y) * 10 + x, so
    // (3, 4) is character 43.
    std::string picture;
    for (int y = kBoardSize - 1; y >= 0; --y) {
      for (int x = 0; x < kBoardSize; ++x) picture += marked(*BoardManager::main->GetSlot(x, y)) ? '#' : '.';
      if (y > 0) picture += ' ';
    }
    return picture;
  }

  static int Count(ChipType type) {
    return std::ranges::count_if(BoardManager::main->AllSlots(),
                                 [type](Slot* slot) { return slot->GetChip() && slot->GetChip()->chipType == type; });
  }

  // An effect that ends without undoing what it took hold of would leave the game waiting, falling
  // locked, or a slot's gravity paused. Call this once the effects have had time to finish.
  static void ExpectNothingHeld() {
    EXPECT_TRUE(GameMain::main->CanIWait());
    EXPECT_FALSE(GameMain::main->isLockDrop);
    EXPECT_TRUE(std::ranges::none_of(BoardManager::main->AllSlots(), &Slot::isPausingGravity));
  }

  TemporaryFolder folder;
};

TEST_F(PiecesTest, ScoresFromTheTopOfAColumnStayInsideTheBoardsFrame) {
  constexpr float kDigitTop = 16, kOvershoot = 4;
  // With 6, the two rows above are cut away, so the limit has to follow the top of the column and
  // not the full height of the board.
  for (const int top : {8, 6}) {
    Cells cells;
    for (int y = top + 1; y < kBoardSize; ++y)
      for (int x = 0; x < kBoardSize; ++x) cells[{x, y}] = ".";
    for (const auto& [x, token] : std::map<int, std::string>{{2, "N1"}, {3, "N2"}, {4, "N1"}, {5, "N1"}})
      cells[{x, top}] = token;
    Play(cells);
    // The middle of the top cell plus half a cell is the upper edge of the frame.
    const float frame = BoardManager::main->GetSlotPosition(0, top).y + BoardManager::slotoffset / 2;
    Do(fmt::format("swap 2 {0} 3 {0}", top));
    // Starts far below the board, so if no score number is ever seen the lower bound further down
    // fails, instead of the upper one passing for nothing.
    float highest = -1e9f;
    // The numbers move and vanish, so six samples over 1.2 seconds look for the highest point
    // reached. The top edge of the digits is 16 units above the number's position, times its
    // scale.
    for (int step = 0; step < 6; ++step) {
      Do("wait .2");
      for (const ScoreEffect* number : Node::Root().GetAllInChildren<ScoreEffect>())
        if (number->node.IsActiveInHierarchy())
          highest = std::max(highest, number->node.Position().y + kDigitTop * number->node.WorldScale().y);
    }
    EXPECT_GT(highest, frame - BoardManager::slotoffset) << "no score was seen, top row " << top;
    EXPECT_LE(highest, frame + kOvershoot) << "top row " << top;
  }
}

// One way of setting off a piece, with the picture of cells it should clear. `others` adds pieces
// elsewhere on the board.
struct ClearCase {
  const char* name;
  // The first is at (3, 4) and is swapped to the right; without a second, it is crushed where it lies.
  std::string first, second;
  const char* cleared;
  Cells others;
};

TEST_F(PiecesTest, EverySpecialAndPairClearsItsCells) {
  const char* const cross = "....#.... ....#.... ....#.... ....#.... ######### ....#.... ....#.... ....#.... ....#....";
  // N2 is the commonest colour with three pieces against two, so a rainbow that is merely crushed
  // takes N2. One swapped with an N1 takes the two N1 instead, at (0, 0) and (8, 8).
  const Cells colours{{{0, 0}, "N1"}, {{8, 8}, "N1"}, {{0, 8}, "N2"}, {{2, 0}, "N2"}, {{6, 0}, "N2"}};
  // clang-format off
  const ClearCase cases[] = {
      {"row bomb", "N1H", "",
       "......... ......... ......... ......... ######### ......... ......... ......... ........."},
      {"column bomb", "N1V", "",
       "...#..... ...#..... ...#..... ...#..... ...#..... ...#..... ...#..... ...#..... ...#....."},
      {"area bomb", "N1B", "",
       "......... ......... ...#..... ..###.... .#####... ..###.... ...#..... ......... ........."},
      {"a row bomb turns the next one", "N1H", "",
       ".......#. .......#. .......#. .......#. ######### .......#. .......#. .......#. .......#.", {{{7, 4}, "N2H"}}},
      {"a rainbow takes the commonest colour", "N0W", "",
       "#........ ......... ......... ......... ...#..... ......... ......... ......... ..#...#..", colours},
      {"a rainbow takes the colour that hits it", "N1H", "",
       "........# ......... ......... ......... ######### ......... ......... ......... #........",
       {{{2, 4}, "N0W"}, {{0, 0}, "N1"}, {{8, 8}, "N1"}, {{2, 0}, "N2"}, {{4, 0}, "N2"}, {{6, 0}, "N2"}}},
      {"candy", "N0L", "N1",
       "......... ......... ......... ......... ...###### ......... ......... ......... ........."},
      {"a candy meets another", "N0L", "N1",
       "......... ......... ......... ....##### ...###### ....##### ......... ......... .........", {{{6, 4}, "N0L"}}},
      {"row + row", "N1H", "N2H", cross},
      {"row + column", "N1H", "N2V", cross},
      {"column + column", "N1V", "N2V", cross},
      {"bomb + bomb", "N1B", "N2B",
       "......... ......... ..#####.. ..#####.. ..#####.. ..#####.. ..#####.. ......... ........."},
      {"bomb + row", "N1B", "N2H",
       "......... ......... ......... ######### ######### ######### ......... ......... ........."},
      {"column + bomb", "N1V", "N2B",
       "...###... ...###... ...###... ...###... ...###... ...###... ...###... ...###... ...###..."},
      {"rainbow + plain", "N0W", "N1",
       "........# ......... ......... ......... ....#.... ......... ......... ......... #........", colours},
      {"rainbow + bomb", "N0W", "N1B",
       "......### .......## ........# ......... ....#.... ......... #........ ##....... ###......",
       {{{0, 0}, "N1"}, {{8, 8}, "N3B"}}},
      {"rainbow + row", "N0W", "N1H",
       "........# ........# ........# ........# ....#...# ........# ........# ........# ........#", {{{8, 0}, "N3V"}}},
      {"column + rainbow", "N1V", "N0W",
       "......... ......... ......... ......... ....#.... ......... ......... ......... #########", {{{8, 0}, "N3H"}}},
      {"rainbow + rainbow", "N0W", "N0W",
       "######### ######### ######### ######### ####.#### ######### ######### ######### #########"},
      {"candy + candy", "N0L", "N0L",
       "......... ......... ......... ...###### ...###### ...###### ......... ......... ........."},
      {"candy + row", "N0L", "N1H",
       "........# ........# ........# ........# ######### ........# ........# ........# ........#"},
      {"column + candy", "N1V", "N0L",
       "........# ........# ........# ........# ######### ........# ........# ........# ........#"},
      {"candy + bomb", "N0L", "N1B",
       "......... ......... ........# .......## ....##### .......## ........# ......... ........."},
      {"candy + rainbow", "N0L", "N0W",
       "#........ ......... ......... ......... ....##### ......... ......... ......... ..#...#..", colours},
  };
  // clang-format on
  for (ClearCase test : cases) {
    SCOPED_TRACE(test.name);
    // `test` is a copy of the table's entry, so adding the tokens here does not alter the table.
    test.others[{3, 4}] = test.first;
    if (!test.second.empty()) test.others[{4, 4}] = test.second;
    // The layer under each cell serves as a marker: it goes when the cell is cleared and stays
    // gone whatever falls in later, so the picture shows what was hit. Crackers survive blasts and
    // could not show this.
    Play(test.others, ":B1");
    // Both branches of the conditional must have type void, so the result of Do is cast away.
    test.second.empty() ? ChipAt(3, 4).DestroyChip() : void(Do("swap 3 4 4 4"));
    Do("wait 6");
    EXPECT_EQ(Picture([](const Slot& slot) { return !slot.IsExistRockCandy(); }), test.cleared);
    ExpectNothingHeld();
  }
}

TEST_F(PiecesTest, ARainbowMakesLineBombsOfItsPartnersColour) {
  Play({{{3, 4}, "N0W"}, {{4, 4}, "N1H"}, {{0, 0}, "N1"}, {{2, 0}, "N1"}, {{6, 0}, "N2"}});
  // Stops after the rainbow has changed its targets but before they have gone off. Each of the two
  // N1 may become either kind of line bomb, so only the sum is checked, and the N2 must still be
  // plain.
  Do({"swap 3 4 4 4", "wait 0.45"});
  EXPECT_EQ(Count(ChipType::HBomb) + Count(ChipType::VBomb), 2);
  EXPECT_EQ(ChipAt(6, 0).chipType, ChipType::SimpleChip);
}

TEST_F(PiecesTest, TwoRainbowsAtWorkKeepPiecesFromFallingUntilBothAreDone) {
  Cells cells{{{1, 4}, "N0W"}, {{6, 4}, "N0W"}};
  // The top and bottom rows alternate N1 and N2, which gives both rainbows plenty to work through.
  for (int x = 0; x < kBoardSize; ++x) cells[{x, 8}] = cells[{x, 0}] = x % 2 ? "N1" : "N2";
  Play(cells);
  const auto working = [] {
    // A rainbow at work is found by the type of the piece in the slot, so the number falls to 0
    // once both have ended.
    return std::ranges::count_if(BoardManager::main->AllSlots(),
                                 [](Slot* slot) { return dynamic_cast<BombMixEffect*>(slot->GetChip()) != nullptr; });
  };
  // Each crush gets an event of its own, 0.4 seconds apart, so that the two overlap but do not end
  // together.
  GameMain::main->EventCounter();
  BoardManager::main->SlotCrush(1, 4, {});
  Do("wait .4");
  GameMain::main->EventCounter();
  BoardManager::main->SlotCrush(6, 4, {});
  ASSERT_EQ(working(), 2);

  bool fell = false;
  // `fell` stays true once falling is unlocked while a rainbow is still working, and that ends the
  // wait at once. Otherwise it goes on until neither is left. A plain flag instead of a count
  // would be released by the first to finish.
  driver->WaitUntil([&] { return (fell |= working() > 0 && !GameMain::main->isLockDrop) || working() == 0; }, 60,
                    "both rainbows to end");
  EXPECT_FALSE(fell) << "the first rainbow to end let pieces fall";
  Do("settle");
  ExpectNothingHeld();
}

TEST_F(PiecesTest, BlastsCarryJellyOnFromWhereTheyMeetIt) {
  Play({{{4, 4}, "N1B"}, {{5, 4}, "N0O:J"}, {{2, 0}, "N2H"}, {{5, 0}, "N0O:J"}}, "",
       {{"goal", "Jelly"}, {"collect", "J:81"}});
  // The blast at (4, 4) meets jelly at (5, 4) and paints on to (6, 4), leaving its other
  // directions bare. The row bomb at (2, 0) passes x 3 and 4 unpainted, and carries jelly from x 5
  // to the edge.
  ChipAt(4, 4).DestroyChip();
  ChipAt(2, 0).DestroyChip();
  Do("wait 1");
  EXPECT_EQ(Picture([](const Slot& slot) { return slot.IsPaintedJelly; }),
            "......... ......... ......... ......... .....##.. ......... ......... ......... .....####");
}

TEST_F(PiecesTest, CandiesThatMergeOnACrackerLeaveItOnTheBoard) {
  Play({{{2, 0}, "N0L"}, {{3, 0}, "N1"}, {{5, 0}, "N0L"}});
  Do({"swap 2 0 3 0", "wait 4"});
  // Of 81 cells three were given other pieces, so 78 crackers means that none was lost where the
  // candies met.
  EXPECT_EQ(Count(ChipType::OreoCracker), 78);
}

TEST_F(PiecesTest, ALeavingPieceDoesNotEmptyAHolderThatHasAnother) {
  Play({{{0, 8}, "N1"}, {{4, 4}, "N0W"}, {{4, 5}, "N0W"}});
  ChipAt(0, 8).DestroyChip();
  Slot& slot = *BoardManager::main->GetSlot(0, 8);
  // The destroyed piece is still on its way out when the slot is emptied and refilled. The half
  // second lets it finish, and its leaving must not clear the slot that now belongs to the
  // successor.
  slot.SetChip(nullptr);
  const Chip* successor = BoardManager::main->GetNewSimpleChip(0, 8, slot.node.Position(), 3);
  Do("wait 0.5");
  EXPECT_EQ(slot.GetChip(), successor);
}

TEST_F(PiecesTest, APlusMovePieceShowsAndGivesFiveMoves) {
  Play({{{4, 4}, "N0W"}, {{4, 5}, "N0W"}});
  Chip& piece = *BoardManager::main->AddPowerup(0, 8, Powerup::Plus5Move, 2);
  Do("wait 1");
  EXPECT_TRUE(piece.node.Find("Badge")->IsActiveInHierarchy());
  piece.DestroyChip();
  // The 20 moves that Play fills in, plus five.
  EXPECT_EQ(GameMain::main->MoveCount(), 25);

  // A level's table may give it as many moves as a count can hold, and the piece then leaves them as they are.
  constexpr int kMostMoves = std::numeric_limits<int>::max();
  Play({{{4, 4}, "N0W"}, {{4, 5}, "N0W"}}, "", {{"goal", "Score"}, {"moves", kMostMoves}});
  BoardManager::main->AddPowerup(0, 8, Powerup::Plus5Move, 2)->DestroyChip();
  EXPECT_EQ(GameMain::main->MoveCount(), kMostMoves);
}

TEST_F(PiecesTest, AChameleonTakesAnotherColourAfterEveryMove) {
  // The candies roll right from x 7, away from the chameleon at (0, 8), so its colour changes
  // because a move was made and not because it was hit. It has to remain a chameleon to change
  // again on the second move.
  Play({{{0, 8}, "N0R"}, {{7, 0}, "N0L"}, {{8, 0}, "N5"}, {{7, 8}, "N0L"}, {{8, 8}, "N6"}, {{4, 4}, "N0L"}});
  for (const char* swap : {"swap 7 8 8 8", "swap 7 0 8 0"}) {
    const int before = ChipAt(0, 8).id;
    Do({swap, "settle"});
    EXPECT_NE(ChipAt(0, 8).id, before);
    EXPECT_EQ(ChipAt(0, 8).node.Require<SimpleChip>().subType, SimpleChipSubType::Chameleon);
  }
}

TEST_F(PiecesTest, AGoalPieceSurvivesABlastAndCountsAtItsExit) {
  for (const auto& [goal, token] : {std::pair{"BringDown", "N0D"}, {"CollectCracker", "N0O"}}) {
    SCOPED_TRACE(goal);
    Cells cells{{{0, 0}, "N1B:BDE"}, {{0, 1}, token}, {{6, 6}, "N0W"}, {{6, 7}, "N0W"}};
    // Empties the column above the goal piece and the one beside it, so no other piece can drop
    // in. At y 8 this also names (0, 9), which lies off the board and is not read by Play.
    for (int y = 1; y < kBoardSize; ++y) cells[{0, y + 1}] = cells[{1, y}] = ".";
    Play(cells, "", {{"goal", goal}, {"collect", fmt::format("{}:3", token)}});
    // The area bomb reaches the goal piece directly above it. That piece must survive, fall into
    // the cleared exit cell and be counted there, taking the goal from 3 to 2.
    ChipAt(0, 0).DestroyChip();
    Do("wait 3");
    EXPECT_EQ(Do("state")["level"]["goals"].front(), 2);
    ExpectNothingHeld();
  }
}

TEST_F(PiecesTest, TheLevelsGoalsFidgetWhileThePlayerThinks) {
  Play({{{0, 8}, "N1:O1"}, {{4, 4}, "N0W"}, {{4, 5}, "N0W"}}, "", {{"goal", "Score"}, {"collect", "O1:1"}});
  const Animator& jail = *BoardManager::main->GetBlock(0, 8)->animator;
  EXPECT_FALSE(jail.IsPlaying());
  // The start of the fidget is not fixed, so it is polled every tenth of a second for up to ten
  // seconds.
  for (int tenths = 0; tenths < 100 && !jail.IsPlaying(); ++tenths) Do("wait 0.1");
  EXPECT_TRUE(jail.IsPlaying());
}

}  // namespace
}  // namespace plosk
