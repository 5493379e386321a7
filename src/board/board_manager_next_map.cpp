#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/cells/slot_generator.hpp"
#include "board/cells/slot_gravity.hpp"
#include "board/level_panel.hpp"
#include "engine/scene/pool.hpp"
#include "gameloop/game_main.hpp"

namespace plosk {
namespace {

constexpr float kPauseTime = .75f;
constexpr float kSlideTime = 1;
// The gates of the two boards meet in the one cell between them.
constexpr float kSlideDistance = BoardManager::slotoffset * (kBoardSize + 1);

// These work by position, and the positions are about to mean the next board's cells.
void Freeze(Node& group) {
  for (SlotGravity* gravity : group.GetAllInChildren<SlotGravity>()) gravity->SetEnabled(false);
  for (SlotGenerator* generator : group.GetAllInChildren<SlotGenerator>()) generator->SetEnabled(false);
}

void ReturnPooledObjects(Node& below) {
  for (Node* child : below.Children()) Pool::IsSpawned(*child) ? Pool::Despawn(*child) : ReturnPooledObjects(*child);
}

}  // namespace

Routine BoardManager::GoNextMapOrClear() {
  if (++CurrentMapIndex < level->SubMapCount()) co_await MoveNextMap();
}

Routine BoardManager::MoveNextMap() {
  const Ref<GameMain> game = GameMain::main;
  co_await game->WaitUntilQuiet();
  game->IsMovingNextMap = true;
  co_await Seconds(kPauseTime);
  // A slime may still be breeding, and only it can let the pieces go again.
  while (game->isLockDrop) co_await NextFrame();

  levelPanel->EnableGameCameraMasking(LevelPanel::GameCameraMaskingType::TumbleVale);
  Freeze(*slotGroup);
  oldSlotGroup = std::exchange(slotGroup, nullptr);
  BoardOutlineGroup = nullptr;
  const Vec2 offset = SideVector(GetGateDirection(boardData->gateExitX, boardData->gateExitY)) * kSlideDistance;
  game->SetBestMovesNull();
  ++level->currentBoardDataIndex;
  level->currentLineDataIndex = 0;
  CreateBoard();

  // The boards move rather than the camera, so the board stays in the coordinates of the panel around it.
  const Vec2 home = slotGroup->LocalPosition();
  game->isLockDrop = true;
  oldSlotGroup->LocalMoveTo(oldSlotGroup->LocalPosition() - offset, kSlideTime);
  oldSlotGroup->FadeTo(0, kSlideTime).Ease(Ease::InQuad);
  slotGroup->SetOpacity(0).FadeTo(1, kSlideTime / 3);
  co_await slotGroup->SetLocalPosition(oldSlotGroup->LocalPosition() + offset).LocalMoveTo(home, kSlideTime);
  game->isLockDrop = false;

  ReturnPooledObjects(*oldSlotGroup);
  oldSlotGroup->Destroy();
  levelPanel->DisableGameCameraMasking();
  game->IsMovingNextMap = false;
}

}  // namespace plosk
