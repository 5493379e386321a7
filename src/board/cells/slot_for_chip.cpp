/*
 * Moves a piece from holder to holder, keeping the links between piece and holder, the node tree
 * and the board's chip record in step.
 */
#include "board/cells/slot_for_chip.hpp"

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "pieces/chip.hpp"

namespace plosk {

void SlotForChip::SetChip(Chip* newChip) {
  if (!newChip) return;
  Grid<int>& record = BoardManager::main->boardData->chips;
  if (chip) chip->SetParentSlot(nullptr);
  // A holder that no longer points at this piece is left alone, since its record may describe
  // another piece by now.
  if (SlotForChip* previous = newChip->ParentSlot(); previous && previous->chip == newChip) {
    previous->chip = nullptr;
    record[previous->slot->Position()] = MapBoardData::kNoChip;
  }
  chip = newChip;
  chip->SetParentSlot(this);
  SearchAndGravityChange::Note();
  chip->node.SetParent(node);
  record[slot->Position()] = chip->chipType == ChipType::BringDown ? ToInt(ChipType::BringDown) : chip->id;
}

Slot* SlotForChip::Item(Side side) const { return slot->Item(side); }

}  // namespace plosk
