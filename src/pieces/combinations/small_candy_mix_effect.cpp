/*
 * Rolls a candy cell by cell, crushing as it goes, and sets off the special it carries where it
 * stops. After a swap CreateMix shows the joining, Rolling takes the candy out of its cell and
 * puts up its picture, and Roll moves it on. The roll ends at an obstacle or the edge, in a
 * pocket, or by merging with another candy, and each way passes through EndRolling. The derived
 * effects supply only the joining, the passenger and the ending.
 */
#include "pieces/combinations/small_candy_mix_effect.hpp"

#include "board/cells/slot.hpp"
#include "board/cells/slot_gravity.hpp"
#include "board/spawn_strings.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/blockers/block_interface.hpp"
#include "pieces/chips/candy_chip.hpp"
#include "pieces/chips/simple_bomb.hpp"
#include "pieces/combinations/large_candy_mix_effect.hpp"
#include "pieces/effects/effect_kit.hpp"

namespace plosk {
namespace {

using Block = SpawnStringBlockType;
using Effect = SpawnStringEffectType;

// How long pieces keep out of a cell that the candy has crossed.
constexpr float slotDropLockTime = .2f;

}  // namespace

Routine SmallCandyMixEffect::CreateMix(Side side) {
  // The swap start used here holds no cell, so the lock keeps the board still during the joining.
  // It ends before the roll, which pauses cells one by one.
  LockDrops(true);
  co_await Seconds(ShowJoining());
  LockDrops(false);
  Rolling(side);
}

void SmallCandyMixEffect::Rolling(Side sideDirection) {
  // Fetched before ParentRemove, after which the effect no longer belongs to a cell.
  Slot& start = *GetSlot();
  node.SetPosition(start.node.Position());
  // A candy that rolls upwards holds its first cell to the end, as Trample does for cells crossed
  // against their fall.
  sideDirection == Side::Top ? HoldSlot(start) : start.PauseGravity(slotDropLockTime);
  IsPaintedJelly = start.IsPaintedJelly;
  if (!start.GetBlock()) CrushCell(start.Position());
  ParentRemove();

  objRollingCandy = ShowLook(Block::SmallCandyRolling);
  objRollingCandy->Find("Heading")->SetRotation(AngleOf(SideVector(sideDirection)));
  // A plain candy has no passenger. The picture must already be up, since the passenger sits
  // inside it.
  if (Node* passenger = SpawnPassenger()) {
    passenger->SetParent(*objRollingCandy->Find("Seat"), Keep::Local);
    passenger->SetLocalPosition({0, 0});
  }
  SoundSFX::PlayCap(SFXIndex::CandyBombStart);
  PlayLoop(SFXIndex::CandyBombRollingLoop);
  SetRolling(true);
  Start(Roll(sideDirection, start));
}

Routine SmallCandyMixEffect::Roll(Side side, Ref<Slot> at) {
  for (;;) {
    const Ref<Slot> next = BoardManager::main->GetNearSlot(at->x, at->y, side);
    // Without a next cell, or with one that cannot be crushed, the candy ends in `at`, the last
    // cell it reached.
    if (!next || !next->canBeCrush) break;

    BlockInterface* block = next->GetBlock();
    // A candy under a blocker does not merge. Otherwise it is used up here, and the large candy
    // forms around `at`, not around the cell of the candy it met.
    if (auto* candy = dynamic_cast<CandyChip*>(next->GetChip()); candy && !block) {
      candy->CrushCandyChip();
      co_await ChangeLargeCandy(side, at, next);
      co_return;
    }
    if (block && block->blockType == IBlockType::Pocket) {
      block->GoalIn(side);
      // The roll ends in the pocket's cell, though the picture has not moved into it.
      co_await EndRolling(next);
      co_return;
    }

    objRollingCandy->MoveTo(next->node.Position(), RollingMoveDelay).Ease(Ease::Linear);
    co_await Seconds(RollingMoveDelay);
    // True when the candy moves against this cell's own drop direction, for example up through a
    // cell whose pieces fall down.
    Trample(*next, side == Utils::MirrorSide(SideOf(next->dropDirection)));
    at = next;
  }
  SoundSFX::Play(SFXIndex::CandyBombRemove);
  co_await EndRolling(at);
}

// A candy that rolls against the fall holds its cells to the end, or it would crush the same column over and over.
void SmallCandyMixEffect::Trample(Slot& slot, bool holdUntilEnd) {
  IsPaintedJelly = IsPaintedJelly || slot.IsPaintedJelly;
  CrushCell(slot.Position());
  holdUntilEnd ? HoldSlot(slot) : slot.PauseGravity(slotDropLockTime);
}

Routine SmallCandyMixEffect::ChangeLargeCandy(Side side, Ref<Slot> toSlot, Ref<Slot> fromSlot) {
  fx::ShakeBoard(3, RollingMoveDelay);
  co_await NextFrame();
  // Started and not awaited, so the large candy does not wait for a carried special to finish.
  Start(EndRolling(toSlot));
  // It is never put into the cell, so a piece that has survived there stays where it is.
  SpawnStringBlock::GetSpawnBlockObject(Block::LargeCandyMixEffect, toSlot->node.Position())
      .Require<LargeCandyMixEffect>()
      .Rolling(side, *toSlot, *fromSlot);
}

// The burst needs the picture's position, so it comes before HideLook. Cells still held stay so
// until AfterEffect is done, and Reshading comes last, when ReturnToPool has let them go.
Routine SmallCandyMixEffect::EndRolling(Ref<Slot> last) {
  SetRolling(false);
  StopLoop();
  GameMain::main->EventCounter();
  SpawnStringEffect::SpawnFor(.6f, Effect::CandyCrush, objRollingCandy->Position());
  HideLook();
  co_await AfterEffect(last);
  ReturnToPool();
  SlotGravity::Reshading();
}

Chip& SmallCandyMixEffect::SpawnAfterChip(SpawnStringBlockType kind, Slot& last) const {
  Chip& after = SpawnStringBlock::GetSpawnBlockObject(kind, last.node.Position()).Require<Chip>();
  after.isCandyMix = true;
  after.id = id;
  // Only the special learns of the cell; unlike SpawnIn, this does not make it the cell's piece.
  after.SetParentSlot(last.slotForChip);
  BoardChangeCount::Note();
  return after;
}

float SmallCandyHVBombMixEffect::ShowJoining() {
  SpawnStringEffect::SpawnFor(kJoinTime, KindAfter(Effect::SmallCandyHVMixMakeRed, id), node.Position());
  // CreateMix waits for exactly as long as the picture is shown.
  return kJoinTime;
}

Node* SmallCandyHVBombMixEffect::SpawnPassenger() {
  return &SpawnStringEffect::GetSpawnEffectObject(KindAfter(Effect::SmallCandyHVMixLineRed, id));
}

Routine SmallCandyHVBombMixEffect::AfterEffect(Ref<Slot> last) {
  // The cross runs on its own and is not awaited, so the column is freed here and the candy leaves
  // at once.
  ReleaseSlots();
  SpawnAfterChip(Block::CandyAfterMixEffectHVBomb, *last).node.Require<BombMixEffect>().StartMixEffect();
  co_return;
}

float SmallCandySimpleBombMixEffect::ShowJoining() {
  SpawnStringEffect::SpawnFor(kJoinTime, KindAfter(Effect::SmallCandyBombMixMakeRed, id), node.Position());
  return kJoinTime;
}

Node* SmallCandySimpleBombMixEffect::SpawnPassenger() {
  return &SpawnStringEffect::GetSpawnEffectObject(KindAfter(Effect::SmallCandyBombMixLineRed, id));
}

Routine SmallCandySimpleBombMixEffect::AfterEffect(Ref<Slot> last) {
  // Awaits the bomb's own routine, so the candy keeps its held cells until the explosion is over.
  co_await SpawnAfterChip(Block::CandyAfterMixEffectBomb, *last).node.Require<SimpleBomb>().DestroyChipFunction();
}

Node* SmallCandyRainbowBombMixEffect::SpawnPassenger() {
  return &SpawnStringBlock::GetSpawnBlockObject(Block::RainbowBombUse);
}

Routine SmallCandyRainbowBombMixEffect::AfterEffect(Ref<Slot> last) {
  // SpawnAfterChip sets `id` but not `targetId`, which stays at -1, so the rainbow picks the
  // commonest colour.
  const Ref<Node> rainbow = SpawnAfterChip(Block::RainbowChipMixEffect, *last).node;
  rainbow->Require<BombMixEffect>().StartMixEffect();
  // Waits until the rainbow is back in its pool. The reference is tested first, as the node may be
  // gone altogether.
  co_await While([rainbow] { return rainbow && Pool::IsSpawned(*rainbow); });
}

}  // namespace plosk
