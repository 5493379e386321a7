/*
 * Breaks earth layer by layer and releases what lies under the last one. BlockCrush takes off one
 * level for each accepted hit and at zero hands over to Unearth, which sends off a goal item,
 * blasts cells through BoardManager::SlotCrush, grants moves or does nothing more. Remove ends the
 * block, either at once or after a goal item has lingered.
 */
#include "pieces/blockers/dig.hpp"

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/level_panel.hpp"
#include "board/spawn_strings.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/chips/simple_bomb.hpp"
#include "shell/sound/sound_sfx.hpp"

namespace plosk {
namespace {

using Effect = SpawnStringEffectType;
using Item = SpawnStringGamePlayingType;

constexpr float kShowFindTime = .5f;
constexpr int kBuriedMoves = 5;
// What a buried bomb counts as, for the drinks that it hits.
constexpr int kRed = 0;

}  // namespace

Dig::Dig(Find find, int level)
    : BlockInterface({.hammer = true, .nearSlot = true}, fmt::format("blockers/dig_{}", level)),
      find(find),
      level(level) {}

void Dig::BlockCrush(int, int) {
  if (!TakeHit()) return;
  --level;
  PlayCrushSound();
  ShowCrushEffect();
  if (level > 0) return body.SetSprite(fmt::format("blockers/dig_{}", level));
  // Set before Unearth, whose area blast also crushes this block's own cell before Remove has run.
  destroying = true;
  body.node.SetActive(false);
  Unearth();
}

void Dig::PlayCrushSound() const {
  // The level has already been lowered here, so 2 means that a block of three layers has just lost
  // its first, and 0 that the last is gone.
  const bool hintsAtMoves = level == 2 && find == Find::Moves;
  SoundSFX::PlayCap(level == 0 ? SFXIndex::DigLastBlock : hintsAtMoves ? SFXIndex::Dig5Move : SFXIndex::DigBlock);
}

void Dig::Unearth() {
  // The four goal finds return, because SendToGoal removes the block itself later; the others go
  // on to the Remove below.
  switch (find) {
    case Find::Candy: return SendToGoal(Item::EffectDiggingCollect, CollectBlockType::DiggingCandy);
    case Find::Gold: return SendToGoal(Item::EffectDiggingCollectTreasureG1, CollectBlockType::DiggingTreasure_G1);
    case Find::Silver: return SendToGoal(Item::EffectDiggingCollectTreasureG2, CollectBlockType::DiggingTreasure_G2);
    case Find::Bronze: return SendToGoal(Item::EffectDiggingCollectTreasureG3, CollectBlockType::DiggingTreasure_G3);
    case Find::Bomb: BlastArea(); break;
    case Find::Column: BlastColumn(); break;
    case Find::Moves:
      BoardManager::levelPanel->ThrowPurchasedItemEffectForDigging(Effect::SuccessBuyMove, kBuriedMoves,
                                                                   node.Position(), false);
      GameMain::main->IsGettingItem = true;
      break;
    case Find::Nothing: break;
  }
  Remove();
}

// The find is announced at once, though it lingers before it flies, so that a last move that digs it up wins.
void Dig::SendToGoal(Item item, CollectBlockType goal) {
  GameMain::main->PrevThrowCollectItem(goal);
  // The callback uses this block, so Remove has to wait until its end.
  After(kShowFindTime, [this, goal, found = Ref(SpawnStringGamePlaying::GetSpawnObject(item, node.Position()))] {
    GameMain::main->ThrowCollectItem(*found, goal);
    Remove();
  });
}

// Hits 13 cells: the 3 by 3 square around the block, and one more cell two steps away on each
// straight side.
void Dig::BlastArea() {
  SpawnStringEffect::SpawnFor(1, Effect::BombCrushRed, node.Position());
  SpawnStringEffect::SpawnFor(1, Effect::SmallCandyBombMixRemoveRed, node.Position());
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) SlotClushDig(dx, dy);
  }
  for (const auto& [dx, dy] : {std::pair(2, 0), {-2, 0}, {0, 2}, {0, -2}}) SlotClushDig(dx, dy);
  ScoreBlast(ScoreType::CrushItem3x3);
}

void Dig::BlastColumn() {
  SpawnStringEffect::SpawnFor(1.2f, Effect::VBombCrushRed, node.Position());
  // Runs far enough to reach both ends from any row; what falls off the board is dropped in
  // SlotClushDig. The block's own cell is left to ScoreBlast.
  for (int distance = 1; distance < kBoardSize; ++distance) {
    SlotClushDig(0, distance);
    SlotClushDig(0, -distance);
  }
  ScoreBlast(ScoreType::CrushItem4x1);
}

void Dig::SlotClushDig(int dx, int dy) {
  // Lets the blasts pass offsets without minding the board's edge. The jelly flag below is read
  // from this block's own slot, not from the cell being hit.
  if (!BoardPosition{slot->x + dx, slot->y + dy}.IsOnBoard()) return;
  BoardManager::main->SlotCrush(slot->x + dx, slot->y + dy,
                                {.scoreType = ScoreType::ChipCrushByItemBlock,
                                 .fromCrushId = kRed,
                                 .crushDir = SimpleBomb::FindRollingDirection(dx, dy),
                                 .doPaintJelly = slot->IsPaintedJelly});
}

// The cells of a blast are scored one by one as ChipCrushByItemBlock; this further crush of the
// block's own cell brings in the score type of the blast as a whole.
void Dig::ScoreBlast(ScoreType scoreType) {
  BoardManager::main->SlotCrush(slot->x, slot->y, {.scoreType = scoreType, .includeCrushChip = false});
}

void DigBlank::Initialize() {
  HoldSlot();
  // The flags belong to the slot, not to the block, and nothing here sets them again.
  slot->canBeCrush = slot->canBeControl = false;
}

}  // namespace plosk
