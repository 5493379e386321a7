/*
 * Applies a hit to a cell and passes it on to what lies there. SlotCrush informs the moving and
 * rotating areas, then deals with floor, chip and block in that order, and BlockCrush may spread
 * the hit to the neighbours' blocks. SetScore pays for crushed chips. The result of SlotCrush
 * speaks only of the block, so false does not mean that nothing was crushed.
 */
#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/score_manager.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/blockers/block_interface.hpp"
#include "pieces/chip.hpp"
#include "pieces/effects/score_effect.hpp"

namespace plosk {
namespace {

// A line bomb that lies along the sweep would only clear the same line again, so it fires across it instead.
Powerup TurnedAcross(ChipType type, Side sweep) {
  if (type == ChipType::HBomb && (sweep == Side::Left || sweep == Side::Right)) return Powerup::ColorVBomb;
  if (type == ChipType::VBomb && (sweep == Side::Top || sweep == Side::Bottom)) return Powerup::ColorHBomb;
  return Powerup::None;
}

}  // namespace

bool BoardManager::SlotCrush(int x, int y, const CrushOptions& crush) {
  // The areas hear of the hit before any check, so even a cell that cannot be crushed sets off
  // their test.
  for (MapDataMovingSlot& area : boardData->listMovingSlot) area.CheckTriggerCrushSlot(x, y);
  for (MapDataRotationSlot& area : boardData->listRotationSlot) area.CheckTriggerCrushSlot(x, y);

  bool radius = crush.radius;
  if (Slot* slot = GetSlot(x, y)) {
    if (!slot->canBeCrush) return false;
    // Looked up before the chip is crushed, since that may change what the cell holds. The floor
    // is hit only where no block covers it.
    if (const BlockInterface* block = slot->GetBlock()) {
      // A cover absorbs the whole hit, even if it is gone by the time the neighbours' turn comes.
      if (MapData::IsBlockTypeIncludingChip(block->blockType)) radius = false;
    } else {
      CrushFloor(*slot, crush.doPaintJelly);
    }
    if (crush.includeCrushChip) CrushChip(*slot, crush);
  }
  return BlockCrush(x, y, radius, crush.fromCrushId, crush.subId);
}

void BoardManager::DelaySlotCrush(float delay, int x, int y, const CrushOptions& crush) {
  // The lambda copies the options, because the caller's object may be gone when the delay ends.
  // Slot and block are looked up at that time, not now.
  After(delay, [=, this] { SlotCrush(x, y, crush); });
}

void BoardManager::CrushFloor(Slot& slot, bool doPaintJelly) {
  if (Goal() == GoalTarget::Jelly) {
    if (doPaintJelly) slot.PaintJelly(true);
  } else {
    slot.RockCandyCrush();
  }
}

void BoardManager::CrushChip(Slot& slot, const CrushOptions& crush) {
  Chip* chip = slot.GetChip();
  if (!chip || chip->IsMuteki()) return;
  // Scored first, while chip still points at the original: AddPowerup below returns that chip to
  // the pool. An inactive chip scores but is not destroyed.
  SetScore(slot.x, slot.y, crush.scoreType, chip->id, crush.addScoreBlockCount);
  if (!chip->node.IsActiveInHierarchy()) return;
  const Powerup turned = TurnedAcross(chip->chipType, crush.crushDir);
  // The pointer has to be renewed here, or DestroyChip would run on the despawned chip instead of
  // its replacement.
  if (turned != Powerup::None) chip = AddPowerup(slot.x, slot.y, turned);
  chip->DestroyChip(crush.fromCrushId, crush.crushDir, false);
}

bool BoardManager::BlockCrush(int x, int y, bool radius, int fromCrushId, int subId) {
  if (const Slot* slot = GetSlot(x, y); slot && !slot->canBeCrush) return false;
  // The hit spreads only from a cell without a block of its own, and only to straight neighbours
  // that accept it.
  if (radius && !GetBlock(x, y)) {
    for (Side side : Utils::straightSides) {
      const Slot* neighbour = GetNearSlot(x, y, side);
      BlockInterface* block = neighbour && neighbour->canBeCrush ? neighbour->GetBlock() : nullptr;
      if (block && block->CanBeCrushedByNearSlot()) block->BlockCrush(fromCrushId, subId);
    }
  }
  BlockInterface* block = GetBlock(x, y);
  if (!block) return false;
  // Read before the call, which may start the destruction. A block already being destroyed is
  // still called but reported as false, so callers can count each block once.
  const bool wasWhole = !block->destroying;
  block->BlockCrush(fromCrushId, subId);
  return wasWhole;
}

void BoardManager::SetScore(int x, int y, ScoreType scoreType, int colorId, int addScoreBlockCount) {
  const Slot* slot = GetSlot(x, y);
  if (!slot || scoreType == ScoreType::None) return;
  GameMain& game = *GameMain::main;
  // With a unit of 20, 3 extra blocks at a base of 10 and a combo of 2 this gives (20 + 30) * 2 =
  // 100, or 50 in bonus time. A negative block count adds nothing, and a combo of 0 counts as 1.
  int score = ScoreManager::GetScoreUnit(scoreType) + std::max(addScoreBlockCount, 0) * ScoreManager::baseBlockScore;
  if (!game.isBonusTime) score *= std::max(game.ComboCount, 1);
  game.AddScore(score);
  ScoreEffect::SetScoreEffect(score, slot->node.Position(), colorId);
}

}  // namespace plosk
