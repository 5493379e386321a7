/*
 * Lets pieces count toward the level's goals. An exit piece checks its cell on every update and,
 * once on an exit, starts its own CollectChip; a number chocolate counts when it is crushed, and
 * wakes the next number.
 */
#include "pieces/chips/goal_chips.hpp"

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/level_input.hpp"
#include "board/spawn_strings.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/piece_colors.hpp"

namespace plosk {
namespace {

using Effect = SpawnStringEffectType;

constexpr float kSwallowTime = .5f;
constexpr float kChocolateCrushTime = .1f;

}  // namespace

void ExitChip::OnUpdate() {
  Chip::OnUpdate();
  const Slot* slot = GetSlot();
  if (destroing || !slot || !slot->bringDownEndSlot || !IsReadyToLeave()) return;
  if (!GameMain::main->isPlaying || BoardManager::levelInput->Swaping()) return;
  // Set before the routine starts, so the next update returns early and the piece is counted just
  // once.
  destroing = true;
  --GameMain::main->targetBringDownRemainCount;
  BeginCrush();
  Start(CollectChip());
}

// The piece keeps its cell while it is swallowed and frees it only then, so the exit's position is
// saved up front. The piece itself goes back to the pool last, once the flying token has been
// despawned.
Routine BringDownChip::CollectChip() {
  GameMain::main->PrevThrowCollectItem(CollectBlockType::BringDown);
  const Vec2 exit = ParentSlot()->node.Position();
  SpawnStringEffect::SpawnFor(kSwallowTime, Effect::BringDownEffectLight, exit);
  const Ref<Node> token =
      SpawnStringEffect::GetSpawnEffectObject(KindAfter(Effect::BringDownEffectSwallowHat, ToInt(spriteType)), exit);
  co_await Seconds(kSwallowTime);
  ParentRemove();
  co_await NextFrame();

  Node& trail = SpawnStringEffect::GetSpawnEffectObject(Effect::BringDownEffectTrail, exit);
  trail.SetParent(*token);
  trail.SetSiblingIndex(0);
  GameMain::main->ThrowCollectItem(*token, CollectBlockType::BringDown);
  co_await While([token] { return token && Pool::IsSpawned(*token); });
  ReturnToPool();
}

Routine OreoCracker::CollectChip() {
  ParentRemove();
  co_await NextFrame();
  GameMain::main->DecreaseCollect(CollectBlockType::OreoCracker, true);
  ReturnToPool();
}

void NumberChocolateChip::Initialize(int colorId, int number) {
  id = colorId;
  inOrder = number;
  node.Find("Wrapper")->Require<Image>().SetSprite(kPieceColors.at(id).Sprite("pieces/number_chocolate"));
  // Only the picture is clamped: number 12 shows a 9, but inOrder stays 12 and the crush wakes 13.
  node.Find("Number")->Require<Image>().SetSprite(fmt::format("pieces/number_{}", std::clamp(number, 1, 9)));
}

Routine NumberChocolateChip::DestroyChipFunction() {
  BeginCrush();
  SpawnStringEffect::SpawnFor(1, KindAfter(Effect::SimpleChipCrushRed, id), node.Position());
  co_await Seconds(kChocolateCrushTime);
  GameMain::main->ActiveNumberChocolate(inOrder + 1);
  GameMain::main->DecreaseCollect(CollectBlockType::NumberChocolate, true);
  ReturnToPool();
}

}  // namespace plosk
