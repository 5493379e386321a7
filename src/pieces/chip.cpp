#include "pieces/chip.hpp"

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/level_input.hpp"
#include "engine/scene/pool.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/blockers/block_interface.hpp"

namespace plosk {
namespace {

// A piece will soon fall into the cell. Most cells hold a piece, which is the first thing to rule one out.
bool IsAboutToFill(const Slot* slot) { return slot && slot->gravity && !slot->GetChip() && !slot->GetShadow(); }

}  // namespace

void Chip::OnCreated() {
  animator = node.Get<Animator>();
  baseBlockAnimatedObject = node.Find("Pose");
}

void Chip::OnSpawned() {
  canMove = true;
  destroing = isCombineBomb = isCandyMix = isLockOnCrowMove = isMuteki = isPlayingClickAnimation = false;
  movementID = 0;
  bounceEndsAt = 0;
  targetAttakMagicCrow = nullptr;
  velocity = 1;
  Wake();
  SetMoving(true);
  SetVisible(true);
}

void Chip::OnDespawned() {
  SetIsMatching(false);
  SetMoving(false);
  ParentRemove();
  ResetPose();
}

// The cell that held it no longer does.
void Chip::OnDestroyed() { SearchAndGravityChange::Note(); }

void Chip::OnUpdate() {
  // Most pieces lie still in their cells most of the time, and then there is nothing to do whatever the game allows,
  // until something moves the piece or its cell, gives it another cell, sets it falling or makes it immune. A cell is
  // watched through the piece's own node only while it is the piece's parent.
  if (!isMuteki && !move && velocity == 0 && IsInPlace()) {
    if ((!parentSlot || node.Parent() == &parentSlot->node) && MayRest()) SleepUntilMoved();
    return;
  }
  if (!GameMain::main) return;
  RunDrop();
  if (!isMuteki) return;
  isMuteki = mutekiTimeLeft > 0 && !GameMain::main->CanIMatch();
  mutekiTimeLeft -= Time().delta;
}

Slot* Chip::GetSlot() const { return parentSlot ? parentSlot->slot.Get() : nullptr; }

void Chip::SetParentSlot(SlotForChip* holder) {
  parentSlot = holder;
  Wake();
}

void Chip::FallBehind(const Chip& ahead, Vec2 position) {
  node.SetPosition(position);
  velocity = ahead.velocity;
  Wake();
}

void Chip::ParentRemove() {
  // The holder may have been given another piece since.
  if (parentSlot && parentSlot->chip == this) parentSlot->chip = nullptr;
  parentSlot = nullptr;
  SearchAndGravityChange::Note();
}

bool Chip::IsMatchable() const {
  if (id < 0 || chipType == ChipType::None || destroing || isCombineBomb || !canMove || !GameMain::main) return false;
  if (GameMain::main->gravity == 0) return true;
  // A piece that sleeps lies where it fell asleep, in its cell: whatever moves either or gives it a cell wakes it. Not
  // reading the two nodes' places spares most of what a board of still pieces costs while others fall.
  if (!parentSlot || move || velocity != 0 || (WantsFrameHooks() && !IsInPlace())) return false;
  const Slot& cell = *parentSlot->slot;
  // A plain loop, as the search asks this of every piece in every frame while others fall, and the range algorithm
  // with its lambda was left a call of its own.
  for (const Side side : Utils::straightSides) {
    if (IsAboutToFill(cell.Item(side))) return false;
  }
  return true;
}

int Chip::GetPotential() const {
  switch (chipType) {
    case ChipType::HBomb:
    case ChipType::VBomb: return 7;
    case ChipType::SimpleBomb: return 12;
    case ChipType::RainbowBomb: return 5;
    default: return 1;
  }
}

void Chip::Swap(Side side) {
  const Slot* neighbour = parentSlot ? parentSlot->Item(side) : nullptr;
  if (neighbour) BoardManager::levelInput->SwapTwoItem(this, neighbour->GetChip(), side);
}

void Chip::SetIsMatching(bool value) {
  if (std::exchange(isMatching, value) == value || !GameMain::main) return;
  GameMain::main->matching = std::max(0, GameMain::main->matching + (value ? 1 : -1));
}

void Chip::SetMutekiTime(float sec) {
  Wake();
  isMuteki = true;
  mutekiTimeLeft = sec;
}

void Chip::DestroyChip(int fromCrushId, Side crushDir, bool ignoreBlockCrush) {
  const Slot* slot = GetSlot();
  if (!destroyable || destroing || !slot) return;
  BlockInterface* block = slot->GetBlock();
  if (block && !block->destroying && !ignoreBlockCrush) return block->BlockCrush(fromCrushId, -1);
  Crushed(fromCrushId, crushDir);
}

void Chip::DestroyChipAfter(float delayTime, bool showScoreEffect) {
  After(delayTime, [this, showScoreEffect] {
    const Slot* slot = GetSlot();
    if (slot && showScoreEffect) BoardManager::main->SetScore(slot->x, slot->y, ScoreType::ChipCrushByItemBlock, id);
    DestroyChip();
  });
}

void Chip::Crushed(int /*fromCrushId*/, Side /*crushDir*/) {
  destroing = true;
  CommonCrush();
  Start(DestroyChipFunction());
  GameMain::main->PlaySoundBlockRemove();
}

void Chip::BeginCrush() {
  canMove = false;
  SetIsMatching(true);
  SetVisible(false);
}

void Chip::HideChip(bool enableCollect) {
  if (std::exchange(destroing, true)) return;
  if (enableCollect) CommonCrush();
  ReturnToPool();
}

void Chip::CombineBomb(int toX, int toY) {
  CommonCrush();
  isCombineBomb = true;
  node.MoveTo(BoardManager::main->GetSlotPosition(toX, toY), GameMain::BlockDropDelayTime).Ease(Ease::InQuad);
  After(GameMain::BlockDropDelayTime, [this] {
    ParentRemove();
    HideChip(false);
  });
}

void Chip::CommonCrush() {
  // A piece that is being folded into a special has been counted already.
  if (id >= 0 && !isCombineBomb) GameMain::main->DecreaseCollectCandy(node.Position(), id);
}

void Chip::ReturnToPool() { Pool::Despawn(node); }

}  // namespace plosk
