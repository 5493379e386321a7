/*
 * Crushes plain pieces and runs the chameleon's colour change. A static count of living chameleons
 * goes up when a piece becomes one and down when it is despawned or destroyed, so every change of
 * subType has to keep that count in step.
 */
#include "pieces/chips/simple_chip.hpp"

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/spawn_strings.hpp"
#include "gameloop/game_main.hpp"
#include "shell/sound/sound_sfx.hpp"

namespace plosk {
namespace {

using Effect = SpawnStringEffectType;

constexpr int kBonusMoves = 5;
constexpr float kChameleonEffectTime = 1;
constexpr float kChameleonChangeDelay = .6f;

}  // namespace

Routine SimpleChip::DestroyChipFunction() {
  BeginCrush();
  if (increaseMoveCount) GameMain::main->IncreaseMoveCount(kBonusMoves);
  SpawnStringEffect::SpawnFor(1, KindAfter(Effect::SimpleChipCrushRed, id), node.Position());
  co_await Seconds(GameMain::BlockDropDelayTime);
  ReturnToPool();
}

void SimpleChip::SetPowerupChameleon() {
  // Counted only on the change, so a repeated call does not count the same piece twice.
  if (subType != SimpleChipSubType::Chameleon) ++chameleonsAlive;
  subType = SimpleChipSubType::Chameleon;
  Node& face = SpawnStringEffect::GetSpawnEffectObject(Effect::ChameleonChipIdle);
  face.SetParent(*node.Find("Body"), Keep::Local);
  face.SetLocalPosition({0, 0});
}

void SimpleChip::DoDynamic() {
  if (subType == SimpleChipSubType::Chameleon) Start(ChameleonChangeRandomColor());
}

Routine SimpleChip::ChameleonChangeRandomColor() {
  GameMain::main->chameleonColorChanged = true;
  SpawnStringEffect::SpawnFor(kChameleonEffectTime, Effect::ChameleonChipAction, node.Position());
  SoundSFX::PlayCap(SFXIndex::ChameleonChangeColor);
  co_await Seconds(kChameleonChangeDelay);

  const Slot* slot = GetSlot();
  // The piece may have lost its cell or begun to be destroyed during the delay; it then keeps its
  // colour.
  if (!slot || destroing) co_return;
  BoardManager& board = *BoardManager::main;
  board.AddPowerup(slot->x, slot->y, Powerup::Chameleon, board.boardData->GetRandomChipExceptOneColor(id));
}

void SimpleChip::OnDespawned() {
  Chip::OnDespawned();
  LeaveChameleons();
}

// The exchange clears the subtype as it reads it, so a despawn followed by the destructor lowers
// the count once.
void SimpleChip::LeaveChameleons() {
  if (std::exchange(subType, SimpleChipSubType::None) == SimpleChipSubType::Chameleon) --chameleonsAlive;
}

}  // namespace plosk
