/*
 * Hands a resting piece to the level input, which carries out the move, whenever the target cell
 * holds none and the send interval has passed.
 */
#include "board/cells/slot_teleport.hpp"

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/cells/slot_gravity.hpp"
#include "board/level_input.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/chip.hpp"

namespace plosk {
namespace {

constexpr int kIdsPerRow = 12;
constexpr float kSendInterval = .15f;

}  // namespace

void SlotTeleport::OnStart() {
  // Id 14 gives 13 % 12 = 1 and 13 / 12 = 1, the cell at (1, 1).
  target = BoardManager::main->GetSlot((targetID - 1) % kIdsPerRow, (targetID - 1) / kIdsPerRow);
  if (target) target->teleportTarget = true;
  // Has to follow the marking of the target, because the shade depends on which cells are teleport
  // targets.
  SlotGravity::Reshading();
}

void SlotTeleport::OnUpdate() {
  Chip* chip = slot.GetChip();
  if (!target || target->GetChip() || !chip || !chip->canMove || slot.GetBlock()) return;
  if (!GameMain::main->CanIGravity() || Time().now < nextSendAt) return;
  if (!SamePosition(chip->node.Position(), node.Position())) return;
  nextSendAt = Time().now + kSendInterval;
  BoardManager::levelInput->TeleportChip(chip, target);
}

}  // namespace plosk
