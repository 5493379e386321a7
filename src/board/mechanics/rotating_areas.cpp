/*
 * Turns square areas by a quarter about their centre. An area's cells are taken off the board,
 * hung on a temporary node that lifts, turns and settles, and then put down at their new positions
 * together with the records saved for them. Areas due in the same turn run side by side, so each
 * one reserves its landing places before its first wait.
 */
#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/cells/slot_generator.hpp"
#include "board/mechanics/board_mechanic.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/blockers/block_interface.hpp"
#include "pieces/chip.hpp"
#include "shell/layers.hpp"
#include "shell/sound/sound_sfx.hpp"

namespace plosk {
namespace {

constexpr float kLiftTime = .24f;
constexpr float kLiftScale = 1.2f;
constexpr float kTurnTime = .5f;
constexpr float kHoverTime = .1f;
constexpr float kRestTime = .2f;
// Puts the lowest layer of a lifted cell above the highest of the board.
constexpr int kLiftLayers = Layer::kGameEffect - Layer::kCells;

// For a square with left 2, top 5 and height 3, bottom is 3. The lower left cell (2, 3) goes to
// (2, 5) clockwise and to (4, 3) the other way.
BoardPosition Turned(const MapDataRotationSlot& area, BoardPosition cell) {
  const CellRect square = area.Rect();
  const int bottom = square.top - square.height + 1;
  if (area.isClockwork) return {square.left + (cell.y - bottom), square.top - (cell.x - square.left)};
  return {square.left + (square.top - cell.y), bottom + (cell.x - square.left)};
}

// A position turns only if all four places on its round are on the board, and no other area is using one of them.
bool CanTurn(const BoardManager& board, const MapDataRotationSlot& area, BoardPosition cell) {
  if (!area.Rect().Contains(cell.x, cell.y)) return false;
  for (int quarter = 0; quarter < 4; ++quarter, cell = Turned(area, cell)) {
    // A recorded cell that the board cannot find marks a place that another area has emptied or
    // reserved. A plain gap has no such record and does not stop the turn.
    if (!cell.IsOnBoard() || (board.boardData->slots[cell] && !board.GetSlot(cell))) return false;
  }
  return true;
}

// A cell in the air, with what the board record says of it.
struct TurningCell {
  Ref<Slot> slot;
  BoardPosition to;
  int chip;
  IBlockType block;
};

// Takes the area's cells off the board and reserves the places where they will land.
std::vector<TurningCell> TakeCells(BoardManager& board, const MapDataRotationSlot& area) {
  MapBoardData& data = *board.boardData;
  std::vector<TurningCell> cells;
  for (Slot* slot : board.AllSlots()) {
    const BoardPosition from = slot->Position();
    // The records are saved now because landing cells overwrite them one by one, and one cell's
    // destination can be another's origin.
    if (CanTurn(board, area, from)) cells.push_back({slot, Turned(area, from), data.chips[from], data.blocks[from]});
  }
  // Nothing is removed until every cell has been tested: a place emptied earlier could make
  // CanTurn refuse the rest of its round.
  for (const TurningCell& cell : cells) board.PutSlot(cell.slot->Position(), nullptr);
  for (const TurningCell& cell : cells) data.slots[cell.to] = true;
  return cells;
}

std::vector<Node*> Riders(const Slot& slot) {
  std::vector<Node*> riders;
  if (slot.GetChip()) riders.push_back(&slot.GetChip()->node);
  if (slot.GetBlock()) riders.push_back(&slot.GetBlock()->node);
  return riders;
}

// Generators belong to positions here, not to the cells that pass over them.
void LandCell(BoardManager& board, const TurningCell& cell) {
  Slot& slot = *cell.slot;
  board.PutSlot(cell.to, &slot);
  board.boardData->chips[cell.to] = cell.chip;
  board.boardData->blocks[cell.to] = cell.block;
  slot.node.SetParent(*board.slotGroup, Keep::Local);
  slot.node.SetLocalPosition(BoardManager::CellOffset(cell.to));
  for (Node* rider : Riders(slot)) rider->SetRotation(0);

  // A generator that leaves its position is switched off rather than removed, and so keeps its
  // place in the drop list for when it is enabled again.
  if (auto* generator = slot.node.Get<SlotGenerator>()) {
    generator->SetEnabled(board.IsGeneratorPosition(cell.to));
  } else if (board.IsGeneratorPosition(cell.to)) {
    slot.node.Add<SlotGenerator>(slot);
  }
}

// Takes the area by value, so the routine has its own copy across its waits.
Routine DoRotationBoardEachBoard(MapDataRotationSlot area) {
  BoardMechanic::Begin();
  BoardManager& board = *BoardManager::main;
  // With isGrid the pivot lies half a cell lower on both axes, on the corner where four cells meet
  // instead of in the middle of one.
  const Vec2 pivot =
      BoardManager::CellOffset({area.centerX, area.centerY}) - (area.isGrid ? BoardManager::slotoffset / 2 : 0);
  const Ref<Node> centre = board.slotGroup->AddChild("rotation_center", pivot);
  centre->layerLift = kLiftLayers;
  const float angle = area.isClockwork ? -90 : 90;
  const std::vector<TurningCell> cells = TakeCells(board, area);
  for (const TurningCell& cell : cells) {
    cell.slot->node.SetParent(*centre, Keep::Local);
    // The new parent sits at the pivot and the local position was kept, so the pivot is subtracted
    // to leave the cell where it was: an offset of 5 with the pivot at 3 becomes 2.
    cell.slot->node.SetLocalPosition(cell.slot->node.LocalPosition() - pivot);
  }

  SoundSFX::PlayCap(SFXIndex::GameBoardRotate);
  board.FadeBoardOutline(false);
  co_await centre->ScaleTo(kLiftScale, kLiftTime).Ease(Ease::OutBack);
  for (const TurningCell& cell : cells) {
    // Riders turn against the area at the same pace, which keeps pieces and blocks upright.
    for (Node* rider : Riders(*cell.slot)) rider->RotateTo(-angle, kTurnTime);
  }
  co_await centre->RotateTo(angle, kTurnTime);
  co_await centre->ScaleTo(1, kLiftTime).Delay(kHoverTime);

  for (const TurningCell& cell : cells) LandCell(board, cell);
  // Comes after the landing, which has moved the cells back under the board's own node; until then
  // they are children of this one.
  centre->Destroy();
  BoardMechanic::AdoptNewShape();
  co_await Seconds(kRestTime);
  BoardMechanic::End();
}

}  // namespace

Routine GameMain::DoRotationBoard(bool firstMove) {
  co_await WaitUntilQuiet();
  for (const MapDataRotationSlot& area : BoardManager::main->boardData->listRotationSlot) {
    // Started without being awaited, so the areas turn at the same time.
    if (!isGameResult && (area.IsTriggerOnGamePlay() || firstMove)) Start(DoRotationBoardEachBoard(area));
  }
  co_await WaitUntilQuiet();
}

}  // namespace plosk
