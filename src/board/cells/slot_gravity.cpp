/*
 * Passes resting pieces down the board one cell at a time, straight on where possible and
 * otherwise diagonally into a shaded cell. A cell that finds no way out stores the current gravity
 * change count and skips its step until that count moves on. Reshading decides for the whole board
 * whether diagonal slides are open.
 */
#include "board/cells/slot_gravity.hpp"

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "engine/core/random.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/chip.hpp"

namespace plosk {
namespace {

bool TakesSlide(const Slot* slot) { return slot && slot->CanTakeChip() && slot->GetShadow() && !slot->GetChipShadow(); }

bool IsColumnFed(const BoardManager& board, int x) {
  for (int y = 0; y < kBoardSize; ++y) {
    const Slot* slot = board.GetSlot(x, y);
    if (!slot) return false;
    // An unblocked teleport target is fed from elsewhere, so what lies further along the column no
    // longer matters for the cells already passed.
    if (slot->teleportTarget && !slot->GetBlock()) return true;
    if (!slot->gravity || slot->isPausingGravity || !slot->GetNearSlotDropUp()) return false;
  }
  return true;
}

}  // namespace

bool SlotGravity::GravityReaction() {
  if (IsKnownStuck()) return false;
  Chip* chip = slot.GetChip();
  if (!chip || !chip->canMove) {
    stuckAt = GravityChangeCount::Count();
    return false;
  }
  Slot* below = slot.GetNearSlotDropDown();
  const bool falls = below && below->CanTakeChip();
  // Waiting for gravity or for the piece to land is not stored as being stuck, so the step is
  // tried again next frame.
  if (!GameMain::main->CanIGravity() || !SamePosition(chip->node.Position(), node.Position())) return false;

  if (falls) {
    below->SetChip(chip);
    return true;
  }
  const auto [left, right] = SlideTargets();
  if (left && right) {
    (Random().Chance(.5f) ? right : left)->SetChip(chip);
  } else if (left || right) {
    (left ? left : right)->SetChip(chip);
  } else {
    stuckAt = GravityChangeCount::Count();
  }
  return false;
}

std::pair<Slot*, Slot*> SlotGravity::SlideTargets() const {
  if (slot.dropLock) return {};
  Slot* left = slot.GetNearSlotDropDownLeft();
  Slot* right = slot.GetNearSlotDropDownRight();
  return {TakesSlide(left) ? left : nullptr, TakesSlide(right) ? right : nullptr};
}

// Looks at the cells afresh instead of trusting `stuckAt`, and ignores whether the piece has
// landed or gravity is held, as both only delay a move.
bool SlotGravity::IsStuck() const {
  const Chip* chip = slot.GetChip();
  if (!chip || !chip->canMove) return true;
  const Slot* below = slot.GetNearSlotDropDown();
  if (below && below->CanTakeChip()) return false;
  const auto [left, right] = SlideTargets();
  return !left && !right;
}

// Shade is a property of the whole board: one column that is cut off from above puts every cell in it.
void SlotGravity::Reshading() {
  const BoardManager* board = BoardManager::main;
  if (!board || !board->slotGroup) return;
  bool shadow = false;
  for (int x = 0; x < kBoardSize && !shadow; ++x) shadow = !IsColumnFed(*board, x);
  for (Slot* slot : board->AllSlots()) slot->slotGravity->shadow = shadow;
}

}  // namespace plosk
