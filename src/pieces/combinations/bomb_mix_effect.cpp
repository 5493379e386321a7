/*
 * Finds the effect that two swapped pieces make together, places it on the board, and gives the
 * effects their common tools. Mix looks the pair up, SpawnIn makes the effect the piece of the
 * target cell, and StartFromSwap holds that cell and starts the routine. Held cells, the drop
 * lock, the rolling count and the picture are each recorded in the effect, so OnDespawned can undo
 * whatever a routine still has when it leaves.
 */
#include "pieces/combinations/bomb_mix_effect.hpp"

#include "board/cells/slot.hpp"
#include "board/spawn_strings.hpp"
#include "engine/drawing/camera.hpp"
#include "gameloop/game_main.hpp"

namespace plosk {
namespace {

using Block = SpawnStringBlockType;
using Kind = ChipType;

struct BombPair {
  ChipType a, b;
  Block effect;
  float soundDelay = 0;
};

// Each pair stands here in one order only, since FindPair tries both. A pair without a row, such
// as two simple chips, does not combine. A `soundDelay` of 0 sends Mix down the PlayCap path.
constexpr BombPair kPairs[] = {
    {Kind::SimpleBomb, Kind::SimpleBomb, Block::SimpleSimpleMixEffect},
    {Kind::VBomb, Kind::VBomb, Block::HVBombMixEffect},
    {Kind::HBomb, Kind::HBomb, Block::HVBombMixEffect},
    {Kind::HBomb, Kind::VBomb, Block::HVBombMixEffect},
    {Kind::VBomb, Kind::SimpleBomb, Block::SimpleVBombMixEffect},
    {Kind::HBomb, Kind::SimpleBomb, Block::SimpleHBombMixEffect},
    {Kind::RainbowBomb, Kind::SimpleChip, Block::RainbowChipMixEffect},
    {Kind::RainbowBomb, Kind::RainbowBomb, Block::RainbowRainbowMixEffect},
    {Kind::RainbowBomb, Kind::SimpleBomb, Block::RainbowSimpleMixEffect},
    {Kind::RainbowBomb, Kind::HBomb, Block::RainbowHBombMixEffect},
    {Kind::RainbowBomb, Kind::VBomb, Block::RainbowVBombMixEffect},
    {Kind::CandyChip, Kind::CandyChip, Block::LargeCandyMixEffect},
    {Kind::CandyChip, Kind::HBomb, Block::SmallCandyHVBombMixEffect},
    {Kind::CandyChip, Kind::VBomb, Block::SmallCandyHVBombMixEffect},
    {Kind::CandyChip, Kind::SimpleBomb, Block::SmallCandySimpleBombMixEffect, .2f},
    {Kind::CandyChip, Kind::RainbowBomb, Block::SmallCandyRainbowBombMixEffect},
};

// How long the cell that the moved piece came from stays empty.
constexpr float kFromCellPause = .24f;

// The effects that keep pieces from falling. Two rainbows may work at once, and the drops stay locked until the last
// of them lets go. An effect destroyed with its scene drops out of the list by itself.
std::vector<Ref<BombMixEffect>>& DropHolders() {
  static std::vector<Ref<BombMixEffect>> holders;
  return holders;
}

const BombPair* FindPair(ChipType a, ChipType b) {
  for (const BombPair& pair : kPairs) {
    if ((pair.a == a && pair.b == b) || (pair.a == b && pair.b == a)) return &pair;
  }
  return nullptr;
}

}  // namespace

bool BombMixEffect::ContainsPair(ChipType pa, ChipType pb) { return FindPair(pa, pb) != nullptr; }

// Does nothing for a pair without a row. An HBomb with a VBomb gives HVBombMixEffect whichever of
// them was moved.
void BombMixEffect::Mix(ChipType pa, ChipType pb, SlotForChip* slot, SlotForChip* slotFrom, int targetId, int subId,
                        Side swapDirection) {
  const BombPair* pair = FindPair(pa, pb);
  if (!pair) return;
  Slot& to = *slot->slot;
  Slot& from = *slotFrom->slot;
  // One painted cell is enough to paint both. This comes before the effect starts, because effects
  // read the flag of their cell to decide whether their own blasts paint.
  if (to.IsPaintedJelly || from.IsPaintedJelly) {
    to.PaintJelly();
    from.PaintJelly();
  }

  BombMixEffect& effect = SpawnIn(to, pair->effect);
  // OnSpawned sets these to -1, so they are filled in after the spawn, and before StartFromSwap,
  // whose routine may read them.
  effect.id = effect.targetId = targetId;
  effect.subId = subId;
  if (pair->soundDelay > 0) {
    SoundSFX::Play(SFXIndex::Fusion, {.delay = pair->soundDelay});
  } else {
    SoundSFX::PlayCap(SFXIndex::Fusion);
  }
  effect.StartFromSwap(swapDirection, from);
}

BombMixEffect& BombMixEffect::SpawnIn(Slot& slot, SpawnStringBlockType kind) {
  auto& effect = SpawnStringBlock::GetSpawnBlockObject(kind, slot.node.Position()).Require<BombMixEffect>();
  // StartFromSwap and Begin reach the cell through the effect, so it has to be the cell's piece
  // before it starts.
  slot.slotForChip->SetChip(&effect);
  return effect;
}

void BombMixEffect::StartFromSwap(Side /*swapDirection*/, Slot& from) {
  // The effect's own cell is held with no time limit, until it is released or the effect despawns.
  // The other cell gets a timed pause and is not listed in `heldSlots`.
  HoldSlot(*GetSlot());
  from.PauseGravity(kFromCellPause);
  StartMixEffect();
}

void BombMixEffect::OnSpawned() {
  Chip::OnSpawned();
  // A pooled object still has the ids of its last use.
  id = targetId = subId = -1;
}

// Each of these steps does nothing when its state is already clear, so a routine may let go of
// things early without their being undone twice.
void BombMixEffect::OnDespawned() {
  Chip::OnDespawned();
  ReleaseSlots();
  LockDrops(false);
  SetRolling(false);
  HideLook();
}

void BombMixEffect::StopLoop() {
  if (loopSound) Audio().Stop(std::exchange(loopSound, {}));
}

// Needs the effect to be in a cell. ShowLook and Finish depend on the position and the `origin`
// set here.
void BombMixEffect::Begin() {
  node.SetPosition(ParentSlot()->node.Position());
  origin = GetSlot()->Position();
  IsPaintedJelly = GetSlot()->IsPaintedJelly;
  GameMain::main->EventCounter();
}

void BombMixEffect::Finish() {
  // The piece in this cell is the effect itself, so the crush leaves pieces out and ReturnToPool
  // removes it.
  BoardManager::main->SlotCrush(origin.x, origin.y, {.includeCrushChip = false});
  ReturnToPool();
}

CrushOptions BombMixEffect::Blast(Side direction) const {
  return {.scoreType = ScoreType::ChipCrushByItemBlock,
          .fromCrushId = id,
          .crushDir = direction,
          .doPaintJelly = IsPaintedJelly,
          .subId = subId};
}

void BombMixEffect::CrushCell(BoardPosition cell, Side direction) const {
  if (cell.IsOnBoard()) BoardManager::main->SlotCrush(cell.x, cell.y, Blast(direction));
}

void BombMixEffect::HoldSlot(Slot& slot) {
  slot.PauseGravity();
  heldSlots.emplace_back(slot);
}

void BombMixEffect::ReleaseSlot(Slot& slot) {
  // A cell that is not on this effect's list is left alone.
  if (std::erase(heldSlots, &slot) > 0) slot.ResumeGravity();
}

void BombMixEffect::ReleaseSlots() {
  for (Slot* slot : std::exchange(heldSlots, {})) {
    if (slot) slot->ResumeGravity();
  }
}

void BombMixEffect::LockDrops(bool locked) {
  // Repeating the current state changes nothing. With two rainbows at work the list has two
  // entries; when the first leaves, one remains and isLockDrop stays true, and the second empties
  // the list and clears it.
  if (std::exchange(locksDrops, locked) == locked) return;
  std::vector<Ref<BombMixEffect>>& holders = DropHolders();
  std::erase_if(holders, [this](const Ref<BombMixEffect>& holder) { return !holder || holder == this; });
  if (locked) holders.emplace_back(this);
  if (GameMain::main) GameMain::main->isLockDrop = !holders.empty();
}

void BombMixEffect::SetRolling(bool value) {
  if (std::exchange(isRolling, value) == value || !GameMain::main) return;
  // Only a change of state moves the count, by one, and it never goes below zero.
  GameMain::main->rolling = std::max(0, GameMain::main->rolling + (value ? 1 : -1));
}

Node& BombMixEffect::ShowLook(SpawnStringBlockType kind) {
  HideLook();
  look = SpawnStringBlock::GetSpawnBlockObject(kind, node.Position());
  // The picture hangs under the camera's node and not under the effect, so it has to be despawned
  // separately.
  look->SetParent(GameMain::main->GameEffectCamera->node);
  return *look;
}

void BombMixEffect::HideLook() {
  if (Node* shown = std::exchange(look, nullptr)) Pool::Despawn(*shown);
}

void BombMixEffect::PlayLoop(SFXIndex sound) { loopSound = SoundSFX::Play(sound, {.loop = true}); }

}  // namespace plosk
