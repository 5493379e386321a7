/*
 * Turns one click on a cell into changes to the board record. Apply picks a tool from the palette
 * and the key, and the helpers above it carry out one tool each. Layers that exclude each other
 * are kept apart here: obstacle tools strip the threads, and a cell left with ribbon or yarn loses
 * its obstacle. Obstacles go through RemoveObs, which also keeps the chocolate numbers closed up.
 * Between clicks the editor remembers a pending rail cell and the two numbers for new pastry bags.
 */
#include "editor/model/cell_editor.hpp"

#include "board/records/ribbon_shapes.hpp"
#include "engine/core/strings.hpp"

namespace plosk {
namespace {

// The key must start with the prefix, which is cut off unchecked: "RBN07" after "RBN" gives 7. A
// rest that is no number gives 0, which the layers take as nothing there.
int NumberAfter(std::string_view key, std::string_view prefix) {
  return ParseInt(key.substr(prefix.size())).value_or(0);
}

void Flip(bool& flag) { flag = !flag; }

// Any value already there is cleared, even one that differs from the tool's: a layer at 3 clicked
// with 5 becomes 0, and a second click makes it 5.
void Toggle(int& layer, int value) { layer = layer == 0 ? value : 0; }

int FindMaxInOrder(const MapBoardData& board) {
  int highest = 0;
  for (const BoardPosition cell : kAllPositions) highest = std::max(highest, board.inOrder[cell]);
  return highest;
}

// Closes the gap that the cell's number leaves, unless another chocolate shares it.
void DeleteNumberChocolateInOrder(MapBoardData& board, BoardPosition cell) {
  // Zeroed before the search below, or the cell would find its own number and the gap would never
  // close.
  const int gone = std::exchange(board.inOrder[cell], 0);
  if (gone == 0 || std::ranges::any_of(kAllPositions, [&](auto other) { return board.inOrder[other] == gone; })) return;
  // With 1, 2, 3 on the board, removing the 2 turns the 3 into 2. The comparison counts as 1 or 0,
  // so lower numbers stay.
  for (const BoardPosition other : kAllPositions) board.inOrder[other] -= board.inOrder[other] > gone;
}

// The number has to go by way of the renumbering; clearing the block alone would leave a hole in
// the order.
void RemoveObs(MapBoardData& board, BoardPosition cell) {
  DeleteNumberChocolateInOrder(board, cell);
  board.blocks[cell] = IBlockType::None;
  board.param1[cell] = board.param2[cell] = 0;
}

void RemoveThreads(MapBoardData& board, BoardPosition cell) {
  board.ribbon[cell] = board.knot[cell] = board.clothButton[cell] = 0;
  board.yarn[cell] = false;
}

void RemoveGenerator(MapBoardData& board, BoardPosition cell) {
  board.RemoveGeneratorDropList(cell);
  board.RemoveGeneratorSpecialDropList(cell);
}

void ToggleGenerator(MapBoardData& board, BoardPosition cell, bool weighted) {
  // Either kind of list counts as a generator, so "G" on a weighted one removes it instead of
  // adding a fixed list beside it.
  if (board.dicGeneratorDropBlock.Contains(cell) || board.dicGeneratorSpecialDropBlock.Contains(cell))
    return RemoveGenerator(board, cell);
  weighted ? board.AddGeneratorSpecialDropList(cell) : board.AddGeneratorDropList(cell);
}

void ToggleTutorial(MapBoardData& board, BoardPosition cell) {
  const auto replace = [&board](BoardPosition from, BoardPosition to) {
    // std::tie yields references, so writing x and y changes the board's own fields. The loop
    // stops at the first match, and the return value tells whether there was one.
    for (auto [x, y] : {std::tie(board.tutorial1X, board.tutorial1Y), std::tie(board.tutorial2X, board.tutorial2Y)}) {
      if (BoardPosition{x, y} != from) continue;
      x = to.x;
      y = to.y;
      return true;
    }
    return false;
  };
  constexpr BoardPosition kFree{-1, -1};
  // A marked cell gives its mark back; any other cell takes the first free mark. With both marks
  // in use neither call finds a match and nothing changes.
  if (!replace(cell, kFree)) replace(kFree, cell);
}

void ApplySlot(MapBoardData& board, BoardPosition cell, const std::string& key) {
  if (key == "J") return Flip(board.jellyTile[cell]);
  if (key == "MK") return Flip(board.milkTile[cell]);
  if (key.starts_with('B')) {
    const int level = NumberAfter(key, "B");
    // Unlike Toggle, another level replaces the old one directly: 1 clicked with "B2" becomes 2,
    // and clicked again 0.
    board.rockCandyTile[cell] = board.rockCandyTile[cell] == level ? 0 : level;
  }
}

void ToggleCell(MapBoardData& board, BoardPosition cell) {
  Flip(board.slots[cell]);
  // An opened cell needs no tidying. What follows runs only for a cell that has just closed, and
  // takes away areas anchored there, its generator and a numbered chocolate, whose number would
  // otherwise stay in the order.
  if (board.slots[cell]) return;
  board.RemoveMovingSlot(cell.x, cell.y);
  board.RemoveRotationSlot(cell.x, cell.y);
  board.rockCandyTile[cell] = 0;
  RemoveGenerator(board, cell);
  if (MapData::IsNumberChocolate(board.blocks[cell])) RemoveObs(board, cell);
}

void ApplyPiece(MapBoardData& board, BoardPosition cell, const std::string& key) {
  // Only an obstacle that can hold a chip may stay beneath the new piece.
  if (!MapData::IsBlockTypeIncludingChip(board.blocks[cell])) RemoveObs(board, cell);
  if (key == "Eraser") return board.SetChip(cell.x, cell.y, ChipType::None, 0);
  if (key == "E") return board.SetChip(cell.x, cell.y, ChipType::Empty, MapBoardData::kNoChip);
  board.SetChip(cell.x, cell.y, MapData::GetChipTypeFromString(key), MapData::GetChipColorFromString(key));
}

void ApplyThread(MapBoardData& board, BoardPosition cell, const std::string& key) {
  // Read before the ribbon tool runs. A knot is accepted on ribbons up to the last straight one.
  const int ribbon = board.ribbon[cell];
  if (key.starts_with("RBN")) Toggle(board.ribbon[cell], NumberAfter(key, "RBN"));
  if (key == "YARN") Flip(board.yarn[cell]);
  if (key.starts_with("KNOT.") && ribbon <= kLastStraightRibbon) Toggle(board.knot[cell], NumberAfter(key, "KNOT."));
  if (key.starts_with("CBTN.")) Toggle(board.clothButton[cell], NumberAfter(key, "CBTN."));
  // A knot needs a ribbon and a button needs yarn, so each goes when its base does. This also
  // undoes a knot that was just put on a cell without ribbon, since 0 passes the test above.
  if (board.ribbon[cell] == 0) board.knot[cell] = 0;
  if (!board.yarn[cell]) board.clothButton[cell] = 0;
  if (board.ribbon[cell] > 0 || board.yarn[cell]) RemoveObs(board, cell);
}

bool IsCountedFor(const MapBoardData& board, BoardPosition cell, CollectBlockType goal) {
  using enum IBlockType;
  switch (goal) {
    case CollectBlockType::RescueGingerMan: return board.rescueGinerManSize[cell] != RescueGingerManSize::Null;
    case CollectBlockType::RockCandy: return board.rockCandyTile[cell] > 0;
    case CollectBlockType::Crunky: return IsBlockBetween(board.blocks[cell], Crunky_HP1, Crunky_HP3);
    case CollectBlockType::ChocolateJail: return board.blocks[cell] == ChocolateJail;
    case CollectBlockType::Jelly: return !board.jellyTile[cell];
    case CollectBlockType::DiggingCandy:
      return IsBlockBetween(board.blocks[cell], Digging_HP1_Collect, Digging_HP3_Collect);
    default: return false;
  }
}

}  // namespace

void CellEditor::Apply(MapBoardData& board, BoardPosition cell, MenuType menu, const std::string& key) {
  // Comes before the check for a closed cell, which would otherwise make it impossible to open one
  // again.
  if (key == "SLOT") return ToggleCell(board, cell);
  // The corner by which a figure is placed may lie over a hole.
  if (key.starts_with("RB") && menu == MenuType::Collect)
    return board.SetRescueBear(cell.x, cell.y, key.at(2) - '0', key.at(3) - '0');
  if (key == "Eraser" && menu == MenuType::Collect) return board.RemoveRescueBear(cell.x, cell.y);
  if (key.empty() || !board.slots[cell]) return;
  if (menu == MenuType::Slot) ApplySlot(board, cell, key);
  if (menu == MenuType::Block) ApplyPiece(board, cell, key);
  if (menu == MenuType::Direction) ApplyDirection(board, cell, key);
  if (menu == MenuType::Obstacle) ApplyObstacle(board, cell, key);
}

void CellEditor::ApplyDirection(MapBoardData& board, BoardPosition cell, const std::string& key) {
  if (key == "Eraser") return RemoveThreads(board, cell);
  if (key == "G" || key == "GS") return ToggleGenerator(board, cell, key == "GS");
  if (key == "Rail") return LinkRail(board, cell);
  if (key == "Tutorial") return ToggleTutorial(board, cell);
  if (key == "Safe") return Flip(board.safeObsSlot[cell]);
  // Off a rail the value is 0, so the tool can clear an image there but not set one.
  if (key.starts_with("RI")) return Toggle(board.railImage[cell], board.rail[cell] ? NumberAfter(key, "RI") : 0);
  if (key.starts_with("TN")) return Toggle(board.tunnel[cell], NumberAfter(key, "TN"));

  if (key == "GateEnter") {
    std::tie(board.gateEnterX, board.gateEnterY) = std::pair(cell.x, cell.y);
  } else if (key == "GateExit") {
    std::tie(board.gateExitX, board.gateExitY) = std::pair(cell.x, cell.y);
  } else if (key == "BDS" || key == "BDE") {
    // Both flags are written on either key, so a cell is never start and goal at once: "BDE" on a
    // start cell clears the start and sets the goal.
    board.bringDownGenerator[cell] = key == "BDS" && !board.bringDownGenerator[cell];
    board.bringDownGoal[cell] = key == "BDE" && !board.bringDownGoal[cell];
  } else if (key.starts_with('D')) {
    // The letter's place in "DRLU" is the enum value, and a third character locks it: "DLL" gives
    // 2, locked. This sets the direction rather than toggling it. "BDS" and "BDE" do not get here,
    // as they begin with B.
    board.dropDirection[cell] = static_cast<DropDirection>(std::string_view("DRLU").find(key.at(1)));
    board.dropLock[cell] = key.size() == 3;
  } else {
    ApplyThread(board, cell, key);
  }
}

void CellEditor::LinkRail(MapBoardData& board, BoardPosition cell) {
  // Taken out at once, so each click either uses up the pending cell or starts a new one. Clicking
  // A and then B links A to B; clicking A twice removes the rail at A.
  const auto pending = std::exchange(selectedRailPosition, std::nullopt);
  if (pending && *pending != cell) return board.SetRailNextPosition(pending->x, pending->y, cell.x, cell.y);
  if (pending || board.rail[cell]) return board.RemoveRail(cell.x, cell.y);
  selectedRailPosition = cell;
}

void CellEditor::ApplyObstacle(MapBoardData& board, BoardPosition cell, const std::string& key) const {
  RemoveThreads(board, cell);
  if (key == "WH") return Flip(board.wallsH[cell]);
  if (key == "WV") return Flip(board.wallsV[cell]);
  const IBlockType kind = key == "Eraser" ? IBlockType::None : MapData::GetBlockTypeFromString(key);
  // The same kind again changes nothing, so dragging back over a cell does not wipe it.
  if (board.blocks[cell] == kind) return;
  // A different obstacle is only removed; it takes a second click to place the new one. The eraser
  // ends here too, as its kind is None.
  if (board.blocks[cell] != IBlockType::None) return RemoveObs(board, cell);

  board.SetBlock(cell.x, cell.y, kind);
  // A new chocolate goes to the end of the order; the first on a board gets 1.
  if (MapData::IsNumberChocolate(kind)) board.inOrder[cell] = FindMaxInOrder(board) + 1;
  if (kind == IBlockType::PastryBag) std::tie(board.param1[cell], board.param2[cell]) = std::pair(turnCount, numCount);
}

void CellEditor::Clear(MapBoardData& board, BoardPosition cell) {
  RemoveObs(board, cell);
  RemoveThreads(board, cell);
  RemoveGenerator(board, cell);
  board.SetChip(cell.x, cell.y, ChipType::None, 0);
  board.RemoveRescueBear(cell.x, cell.y);
  board.RemoveRail(cell.x, cell.y);
  board.tunnel[cell] = board.rockCandyTile[cell] = 0;
  board.bringDownGoal[cell] = board.bringDownGenerator[cell] = false;
  board.jellyTile[cell] = board.wallsH[cell] = board.wallsV[cell] = false;
}

int CountForGoal(const MapBoardData& board, CollectBlockType goal) {
  const auto counts = [&](BoardPosition cell) { return board.slots[cell] && IsCountedFor(board, cell, goal); };
  return static_cast<int>(std::ranges::count_if(kAllPositions, counts));
}

}  // namespace plosk
