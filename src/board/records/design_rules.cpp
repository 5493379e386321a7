/*
 * Checks a parsed level against the play rules and the stricter design rules, and reports a fault
 * by throwing LevelFormatError. The first broken rule ends the check, so a caller learns of one
 * fault at a time. CheckDesignRules runs the play rules first, then the goals of the level, then
 * each board in turn. The helpers at the top count cells and look up goals for the rules below
 * them. Faults gain their context on the way out: RequireAt adds the cell, and CheckEachBoard the
 * board.
 */
#include "board/records/design_rules.hpp"

#include <fmt/format.h>

#include <functional>

#include "board/records/ribbon_shapes.hpp"

namespace plosk {
namespace {

using Goal = CollectBlockType;

void Require(bool holds, std::string_view fault) {
  if (!holds) throw LevelFormatError(std::string(fault));
}

// The cell is written as two digits, column then row, so column 3 of row 4 reads "cell 34".
void RequireAt(BoardPosition cell, bool holds, std::string_view fault) {
  if (!holds) throw LevelFormatError(fmt::format("cell {}{}: {}", cell.x, cell.y, fault));
}

// Cells missing from the board are skipped before the test runs, so a mark left on such a cell
// never satisfies a rule that counts.
template <class Test>
int CountCells(const MapBoardData& board, Test test) {
  return static_cast<int>(
      std::ranges::count_if(kAllPositions, [&](BoardPosition cell) { return board.slots[cell] && test(cell); }));
}

int CountBlocks(const MapBoardData& board, IBlockType type) {
  return CountCells(board, [&](BoardPosition cell) { return board.blocks[cell] == type; });
}

// -1 when no cell has the mark.
int HighestRow(const Grid<bool>& marks) {
  int row = -1;
  for (const BoardPosition cell : kAllPositions) row = marks[cell] ? std::max(row, cell.y) : row;
  return row;
}

// Gives 0 for a type that is not asked for, so callers need no separate test for it. Only the
// first entry of a type is read.
int Wanted(const MapData& level, Goal type) {
  const auto goal = std::ranges::find(level.collectBlocks, type, &MapDataCollectBlock::GetCollectBlockType);
  return goal == level.collectBlocks.end() ? 0 : goal->count;
}

bool IsGenerator(const MapBoardData& board, BoardPosition cell) {
  return board.dicGeneratorDropBlock.Contains(cell) || board.dicGeneratorSpecialDropBlock.Contains(cell);
}

// Follows gravity from one cell and reports only a ring that comes back to that cell. A path that
// runs into a ring further on gives false here, and the ring is found when one of its own cells is
// the start. The step limit ends such a walk, since no ring can be longer than the number of
// cells.
bool FallsInRing(const MapBoardData& board, BoardPosition start) {
  // Indexed by the number of a DropDirection, so the order here must match that enum.
  constexpr std::array kWays{Side::Bottom, Side::Right, Side::Left, Side::Top};
  BoardPosition cell = start;
  for (size_t step = 0; step < kAllPositions.size() && board.GetSlot(cell.x, cell.y); ++step) {
    cell = cell.Toward(kWays[ToInt(board.dropDirection[cell])]);
    if (cell == start) return true;
  }
  return false;
}

// One covering cell is enough. The anchor is the figure's top-left cell: a figure 2 wide and 3
// high at column 2, row 5 takes columns 2 to 3 and rows 5 down to 3.
bool IsFigureCovered(const MapBoardData& board, BoardPosition anchor) {
  const RescueGingerManSize size = board.rescueGinerManSize[anchor];
  const CellRect figure{anchor.x, anchor.y, Utils::GetRescueGingerManSizeWidth(size),
                        Utils::GetRescueGingerManSizeHeight(size)};
  return CountCells(board, [&](BoardPosition cell) {
           const IBlockType block = board.blocks[cell];
           return figure.Contains(cell.x, cell.y) &&
                  (board.rockCandyTile[cell] > 0 || block == IBlockType::ChocolateJail ||
                   IsBlockBetween(block, IBlockType::SpriteDrink_1_HP1, IBlockType::SpriteDrink_6_HP3));
         }) > 0;
}

void CheckCell(const MapData& level, const MapBoardData& board, BoardPosition cell) {
  const IBlockType block = board.blocks[cell];
  RequireAt(cell, !board.rail[cell] || block != IBlockType::ChocolateJail, "a jail stands on a rail");
  RequireAt(cell, !board.bringDownGenerator[cell] || IsGenerator(board, cell), "BDS is not on a generator");
  RequireAt(cell,
            board.knot[cell] == 0 || (IsRibbonShape(board.ribbon[cell]) && board.ribbon[cell] <= kLastStraightRibbon),
            "a knot needs a straight ribbon");
  // From here on the rules concern figures only, so a rule for other cells has to stand above this
  // return.
  if (board.rescueGinerManSize[cell] == RescueGingerManSize::Null) return;
  RequireAt(cell, Wanted(level, Goal::RescueGingerMan) > 0, "a figure needs an RB goal");
  RequireAt(cell, IsFigureCovered(board, cell), "nothing covers the figure");
}

// A ribbon goes only when the last knot of its chain is cut, so a chain without a knot would stay for good.
void CheckRibbons(const MapBoardData& board) {
  Grid<bool> seen;
  for (const BoardPosition start : kAllPositions) {
    if (!board.slots[start] || !IsRibbonShape(board.ribbon[start]) || seen[start]) continue;
    bool knotted = false;
    std::vector<BoardPosition> chain{start};
    seen[start] = true;
    // Gathers all cells joined to the start. Cells are marked as seen when they are pushed, so
    // each enters the chain once, even where the ribbon closes on itself.
    while (!chain.empty()) {
      const BoardPosition cell = chain.back();
      chain.pop_back();
      knotted |= board.ribbon[cell] <= kLastStraightRibbon && board.knot[cell] > 0;
      for (const Side side : RibbonEnds(board.ribbon[cell])) {
        const BoardPosition next = cell.Toward(side);
        if (!next.IsOnBoard() || !board.slots[next] || seen[next]) continue;
        // Two ribbons are joined only if each has an end at the shared edge: a cell left through
        // its right side must lead to one with an end on its left.
        if (!RibbonRunsTo(board.ribbon[next], Utils::MirrorSide(side))) continue;
        seen[next] = true;
        chain.push_back(next);
      }
    }
    RequireAt(start, knotted, "a ribbon has no knot on a straight cell");
  }
}

// Rail cells are left out of both counts. With 60 cells off the rails and 10 of them painted, the
// goal may ask for at most 50.
void CheckJelly(const MapData& level, const MapBoardData& board) {
  const auto countOffRails = [&](bool painted) {
    return CountCells(board, [&](BoardPosition cell) { return !board.rail[cell] && board.jellyTile[cell] == painted; });
  };
  Require(countOffRails(true) > 0, "no jelly starts off the rails");
  Require(Wanted(level, Goal::Jelly) <= countOffRails(false), "more jelly is asked for than can be spread");
}

void CheckCrackers(const MapBoardData& board) {
  Require(CountBlocks(board, IBlockType::MilkCarton) > 0, "crackers need a milk carton");
  // HighestRow gives -1 without milk, and the 0 keeps the demand at row 1 or higher even then.
  // With milk up to row 3, an exit must be in row 4 or above.
  Require(HighestRow(board.bringDownGoal) > std::max(HighestRow(board.milkTile), 0), "no exit is above the milk");
}

void CheckGate(const MapBoardData& board, BoardPosition gate) {
  // Must come first: an unset gate is at -1, and reading `slots` there would throw an error of
  // another type, which CheckEachBoard does not catch.
  Require(gate.IsOnBoard(), "a gate is missing");
  const bool isOnEdge = std::min(gate.x, gate.y) == 0 || std::max(gate.x, gate.y) == kBoardSize - 1;
  RequireAt(gate, isOnEdge && board.slots[gate], "a gate needs a cell on the edge");
}

void CheckRoad(const MapData& level, const MapBoardData& board) {
  CheckGate(board, {board.gateEnterX, board.gateEnterY});
  // The last board needs no exit. It is recognised by its address, so `board` must be the element
  // of the level's list and not a copy.
  if (&board != &level.listBoardData.back()) CheckGate(board, {board.gateExitX, board.gateExitY});
  Require(CountCells(board, [&](BoardPosition cell) { return board.rockCandyTile[cell] > 0; }) > 0,
          "a road needs rock candy");
}

void CheckBoard(const MapData& level, const MapBoardData& board) {
  Require(CountCells(board, [&](BoardPosition cell) { return IsGenerator(board, cell); }) > 0, "it has no generator");
  for (const BoardPosition cell : kAllPositions) {
    if (board.slots[cell]) CheckCell(level, board, cell);
  }
  CheckRibbons(board);
  // A highest row of 0 or more simply means that at least one cell has the mark.
  if (BringsObjectsDown(level.target))
    Require(HighestRow(board.bringDownGenerator) >= 0 && HighestRow(board.bringDownGoal) >= 0, "BDS or BDE is missing");
  if (level.target == GoalTarget::CollectCracker) CheckCrackers(board);
  if (level.target == GoalTarget::Jelly) CheckJelly(level, board);
  if (level.target == GoalTarget::TumbleVale) CheckRoad(level, board);
}

void CheckGoals(const MapData& level) {
  const auto isGoal = [](const auto& goal) { return goal.count > 0 && goal.GetCollectBlockType() != Goal::Null; };
  Require(std::ranges::any_of(level.collectBlocks, isGoal), "it has no collect goal");
  for (const Goal type : {Goal::Chameleon, Goal::PastryBag, Goal::MakeCandyChip})
    Require(Wanted(level, type) == 0, "it has a goal that is never counted");
  // Levels that are not roads are done here; the count of friends below applies to roads alone.
  if (level.target != GoalTarget::TumbleVale)
    return Require(level.SubMapCount() == 1, "only a road plays a second board");
  int friends = 0;
  for (const MapBoardData& board : level.listBoardData) friends += CountBlocks(board, IBlockType::RescueFriend);
  // Friends are added up over all boards: 3 on the first and 2 on the second need a goal of
  // exactly 5.
  Require(friends > 0 && Wanted(level, Goal::RescueFriend) == friends, "a road's goal is all of its friends");
}

// Puts the board's number before what is wrong with it.
void CheckEachBoard(const MapData& level, const std::function<void(const MapBoardData&)>& check) {
  for (int index = 0; index < level.SubMapCount(); ++index) {
    try {
      check(level.listBoardData[index]);
    } catch (const LevelFormatError& error) {
      throw LevelFormatError(fmt::format("board {}: {}", index + 1, error.what()));
    }
  }
}

}  // namespace

// Each existing cell is tried as a start, which is what lets FallsInRing look only for rings
// through its start.
void CheckPlayRules(const MapData& level) {
  level.CheckPlayable();
  CheckEachBoard(level, [](const MapBoardData& board) {
    for (const BoardPosition cell : kAllPositions) {
      if (board.slots[cell]) RequireAt(cell, !FallsInRing(board, cell), "gravity runs in a ring");
    }
  });
}

void CheckDesignRules(const MapData& level) {
  CheckPlayRules(level);
  CheckGoals(level);
  CheckEachBoard(level, [&level](const MapBoardData& board) { CheckBoard(level, board); });
}

}  // namespace plosk
