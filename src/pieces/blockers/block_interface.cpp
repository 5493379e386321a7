/*
 * Takes a blocker from holding its cell to leaving it. HoldSlot stops gravity there and notes the
 * current event, TakeHit compares later hits with that note, and Remove marks the blocker, frees
 * the cell and destroys the node, in that order.
 */
#include "pieces/blockers/block_interface.hpp"

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/cells/slot_gravity.hpp"
#include "gameloop/game_main.hpp"
#include "shell/resources/game_pools.hpp"

namespace plosk {

BlockInterface::BlockInterface(BlockTraits traits, std::string_view sprite)
    : body(node.AddChild("Body").Add<Image>(sprite)), traits(traits) {}

// The cell that held it no longer does.
void BlockInterface::OnDestroyed() { BoardChangeCount::Note(); }

void BlockInterface::Crush() {
  destroying = true;
  // A blocker without a cell has no record to strike.
  if (slot) BoardManager::main->boardData->blocks[slot->Position()] = IBlockType::None;
}

void BlockInterface::ShowCrushEffect() {
  constexpr float kEffectTime = 1.35f;
  Pose("Flinch");
  if (!TemplateCrushPoolObject.empty())
    GamePools::PoolGamePlaying().SpawnFor(kEffectTime, TemplateCrushPoolObject, node.Position());
}

void BlockInterface::HoldSlot() {
  slot->gravity = false;
  eventCountBorn = GameMain::main->eventCount;
}

bool BlockInterface::TakeHit() {
  const int event = GameMain::main->eventCount;
  // Made during event 7, it refuses a hit in event 7, takes one in event 8 and refuses a second in
  // 8.
  return !destroying && std::exchange(eventCountBorn, event) != event;
}

void BlockInterface::FreeSlot() {
  slot->gravity = true;
  slot->SetBlock(nullptr);
  // Comes last, when the cell already has its gravity back and no block.
  SlotGravity::Reshading();
}

void BlockInterface::Remove() {
  Crush();
  FreeSlot();
  node.Destroy();
}

}  // namespace plosk
