#include "pieces/blockers/block_interface.hpp"

#include "board/board_manager.hpp"
#include "board/slot.hpp"
#include "board/slot_gravity.hpp"
#include "gameloop/game_main.hpp"
#include "shell/resources/game_pools.hpp"

namespace plosk {

void BlockInterface::OnCreated() {
  // The pool builds what it lacks, so one spare is enough to keep the first hit from stalling a frame.
  if (BoardManager::main && BoardManager::main->CurrentMapIndex == 0) DespawnCrushPoolObject(GetCrushPoolObject(), 0);
}

void BlockInterface::OnDespawned() { destroying = false; }

void BlockInterface::Crush() {
  destroying = true;
  if (slot) BoardManager::main->boardData->blocks[slot->Position()] = IBlockType::None;
}

Node* BlockInterface::GetCrushPoolObject() {
  if (TemplateCrushPoolObject.empty()) return nullptr;
  return &GamePools::PoolGamePlaying().Spawn(TemplateCrushPoolObject, node.Position());
}

void BlockInterface::DespawnCrushPoolObject(Node* despawnObj, float despawnTime) {
  if (!despawnObj) return;
  despawnTime > 0 ? Pool::DespawnAfter(*despawnObj, despawnTime) : Pool::Despawn(*despawnObj);
}

void BlockInterface::HoldSlot() {
  slot->gravity = false;
  eventCountBorn = GameMain::main->eventCount;
}

bool BlockInterface::TakeHit() {
  const int event = GameMain::main->eventCount;
  return !destroying && std::exchange(eventCountBorn, event) != event;
}

void BlockInterface::FreeSlot() {
  slot->gravity = true;
  slot->SetBlock(nullptr);
  SlotGravity::Reshading();
}

}  // namespace plosk
