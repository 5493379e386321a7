#include <bitset>

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/blockers/block_interface.hpp"

namespace plosk {
namespace {

bool TakesMilk(const Slot* slot) { return slot && !slot->IsExistRockCandy() && !slot->isRailRoad; }

// The neighbour with which a cell can trade milk, or null.
Slot* MilkNeighbour(const Slot& slot, Side side) {
  const bool isDiagonal = Utils::SideOffsetX(side) != 0 && Utils::SideOffsetY(side) != 0;
  return isDiagonal && !slot.CanMilkRoundCorner(side) ? nullptr : slot.Item(side);
}

// One frame's advance of the milk, which fills cells and frees what it finds in them.
class RoadWalk {
 public:
  // From the entrance, and then from every pool that has been cut off from it. True when the road is complete.
  bool Run() {
    if (CheckTumbleVale(board.GetSlot(board.boardData->gateEnterX, board.boardData->gateEnterY))) return true;
    return std::ranges::any_of(kAllPositions, [this](BoardPosition position) {
      Slot* slot = board.GetSlot(position);
      return slot && slot->IsFilledSweet && CheckTumbleVale(slot);
    });
  }

  bool reachedExit = false;

 private:
  bool CheckTumbleVale(Slot* slot) {
    if (!TakesMilk(slot) || isChecked[slot->x * kBoardSize + slot->y]) return false;
    isChecked[slot->x * kBoardSize + slot->y] = true;
    slot->FillMilk();
    if (BlockInterface* block = slot->GetBlock()) block->Rescue();
    for (const Side side : Utils::allSides) {
      if (slot->IsEnableContinuousDiagonalFill() && CheckTumbleVale(MilkNeighbour(*slot, side))) return true;
    }
    if (!board.boardData->IsExitPosition(slot->x, slot->y)) return false;
    reachedExit = true;
    return board.remainRescueFriendInBoard == 0;
  }

  BoardManager& board = *BoardManager::main;
  std::bitset<kAllPositions.size()> isChecked;
};

// Lets milk into every dry cell beside a full one. True when there is none left.
bool CheckRemainSlotHaveToFillMilk() {
  bool isDone = true;
  for (const BoardPosition position : kAllPositions) {
    Slot* slot = BoardManager::main->GetSlot(position);
    if (!TakesMilk(slot) || slot->IsFilledSweet) continue;
    const auto isFull = [slot](Side side) {
      const Slot* neighbour = MilkNeighbour(*slot, side);
      return neighbour && neighbour->IsFilledSweet;
    };
    if (std::ranges::any_of(Utils::allSides, isFull)) slot->FillMilk();
    if (std::ranges::any_of(Utils::straightSides, isFull)) isDone = false;
  }
  return isDone;
}

}  // namespace

Routine GameMain::TumbleValeRoutine() {
  co_await Seconds(.6f);
  while (true) {
    if (isConnectedTumbleVale && isTurnResultEnd) co_await waitConnectedTumbleVale();
    if (isPlaying && !isConnectedTumbleVale) {
      // The last board has no exit, so the road cannot connect again once it has led there.
      RoadWalk walk;
      isConnectedTumbleVale = walk.Run();
      isConnectedOnlyTumbleVale |= walk.reachedExit;
    }
    CheckRemainSlotHaveToFillMilk();
    co_await NextFrame();
  }
}

Routine GameMain::waitConnectedTumbleVale() {
  co_await WaitUntilQuiet();
  while (!CheckRemainSlotHaveToFillMilk() || !IsCompletedThrowCollectItem()) co_await NextFrame();
  co_await BoardManager::main->GoNextMapOrClear();
  isConnectedTumbleVale = isConnectedOnlyTumbleVale = false;
  EventCounter();
}

}  // namespace plosk
