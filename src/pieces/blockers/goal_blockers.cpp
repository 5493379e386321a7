/*
 * Runs the blockers that serve a level goal. Pocket, RescueFriend and ConnectionObj send an item
 * to a counter through GameMain::ThrowCollectItem when GoalIn or Rescue is called, while
 * NumberChocolateBlock waits in a board list and trades itself for a piece when its number is
 * called. Pocket stays in place after a goal and can take the next one.
 */
#include "pieces/blockers/goal_blockers.hpp"

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/level_panel.hpp"
#include "board/spawn_strings.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/chips/goal_chips.hpp"
#include "shell/sound/sound_sfx.hpp"

namespace plosk {
namespace {

using Effect = SpawnStringEffectType;

constexpr float kThrowDelay = .1f;
constexpr int kHighestNumber = 9;

}  // namespace

void Pocket::GoalIn(Side direction) {
  constexpr CollectBlockType kGoal = CollectBlockType::PocketCandy;
  const Vec2 counter = BoardManager::levelPanel->GetCollectObjectGameCameraPosition(kGoal);
  // Worked out beforehand, so that the sound can start .15 seconds before this time is up and the
  // finishing effect at its end.
  const float flightTime = GameMain::CalculateThrowingTime(node.Position(), counter);
  GameMain::main->PrevThrowCollectItem(kGoal);
  SpawnStringEffect::SpawnFor(1.667f, Effect::PocketGoalInTop, node.Position())
      .SetRotation(TurnToward(Utils::MirrorSide(direction)));
  Pose("Flinch");
  SoundSFX::PlayCap(SFXIndex::PocketballGoalIn);
  SoundSFX::PlayCapDelay(*this, flightTime - .15f, SFXIndex::PocketballReachedTarget);
  GameMain::main->ThrowCollectItem(
      SpawnStringGamePlaying::GetSpawnObject(SpawnStringGamePlayingType::PocketCollect, node.Position()), kGoal,
      kThrowDelay);
  // Copies counter, since GoalIn has long returned when this runs.
  After(flightTime, [counter] { SpawnStringEffect::SpawnFor(.8f, Effect::PocketCollectFinish, counter); });
}

RescueFriend::RescueFriend() : BlockInterface({}, "blockers/friend_waiting") {
  aniType = IdleAnimationType::GingermanUnderTile;
}

void RescueFriend::Initialize() {
  HoldSlot();
  slot->RockCandyRemove();
  ++BoardManager::main->remainRescueFriendInBoard;
}

void RescueFriend::Rescue() {
  // Only the first call starts the coroutine. The block stays for another second while that runs,
  // so a second call could otherwise count the friend twice.
  if (!std::exchange(destroying, true)) Start(JumpForJoy());
}

Routine RescueFriend::JumpForJoy() {
  GameMain::main->PrevThrowCollectItem(CollectBlockType::RescueFriend);
  // Hides the picture alone: the coroutine still needs the block after the wait.
  body.node.SetActive(false);
  SpawnStringEffect::SpawnFor(1, Effect::RescueFriendCrush, node.Position());
  SoundSFX::Play(SFXIndex::RescueBlockRemove);
  const Ref<Node> freed = SpawnStringEffect::GetSpawnEffectObject(Effect::RescueFriendCollect, node.Position());
  co_await Seconds(1);
  GameMain::main->ThrowCollectItem(*freed, CollectBlockType::RescueFriend, kThrowDelay);
  Remove();
}

void ConnectionObj::Initialize() {
  HoldSlot();
  slot->RockCandyRemove();
}

void ConnectionObj::Rescue() {
  if (destroying) return;
  Crush();
  // Gives up the cell but not the node, which is itself thrown to the counter below. That is why
  // no Remove follows.
  FreeSlot();
  GameMain::main->ThrowCollectItem(node, CollectBlockType::TumbleValeConnect, kThrowDelay);
}

void NumberChocolateBlock::Initialize() {
  HoldSlot();
  BoardManager& board = *BoardManager::main;
  const bool anyColour = blockType == IBlockType::NumberChocolate;
  // A coloured kind gives its distance from NumberChocolate_1, which itself gives 0; the plain
  // kind draws a colour from the board data. This must come before blockType is overwritten with
  // the coloured kind below.
  colorID = anyColour ? board.boardData->GetRandomChip() : ToInt(blockType) - ToInt(IBlockType::NumberChocolate_1);
  inOrder = board.boardData->inOrder[slot->Position()];
  blockType = BlockAfter(IBlockType::NumberChocolate_1, colorID);
  // Only the picture is limited to 1 to 9. A block with inOrder 12 shows a 9 but still wakes at
  // 12.
  body.SetSprite(fmt::format("blockers/number_chocolate_{}", std::clamp(inOrder, 1, kHighestNumber)));
  board.listNumberChocolate.emplace_back(this);
}

void NumberChocolateBlock::ActiveNumberChocolate(int number) {
  if (number != inOrder || destroying) return;
  auto& piece = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::NumberChocolate, node.Position())
                    .Require<NumberChocolateChip>();
  piece.node.name = BoardManager::NameAt("NumberChocolate_", slot->Position());
  piece.Initialize(colorID, inOrder);
  // The new piece takes its place in the slot before the block goes.
  slot->SetChip(&piece);
  ShowCrushEffect();
  Remove();
}

}  // namespace plosk
