/*
 * Counts turns and, when enough have passed, locks a plain piece under a chocolate jail.
 * ShotChocolate is the turn's step: it ends at once for a dead or stunned bag, and otherwise
 * recovers, counts and perhaps runs Shoot. Hits and the hammer set flags which that coroutine
 * reads, and isShooting keeps them from changing the pose in the middle of a shot.
 */
#include "pieces/blockers/creatures/pastry_bag.hpp"

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/cells/slot_gravity.hpp"
#include "engine/core/random.hpp"
#include "pieces/blockers/lob.hpp"
#include "pieces/chip.hpp"
#include "shell/sound/sound_sfx.hpp"

namespace plosk {
namespace {

constexpr float kSqueezeTime = .567f;
constexpr float kSetTime = 1.083f;

// Null when no cell qualifies. Shoot then ends without a jail, though the count has already gone
// back to zero.
Slot* PickTarget() {
  const BoardManager& board = *BoardManager::main;
  std::vector<Slot*> cells = board.AllSlots();
  std::erase_if(cells, [&](const Slot* cell) {
    const Chip* piece = cell->GetChip();
    return !piece || piece->chipType != ChipType::SimpleChip || cell->GetBlock() || cell->isRailRoad ||
           board.boardData->tunnel[cell->Position()] > 0 || board.IsGeneratorPosition(cell->Position());
  });
  return cells.empty() ? nullptr : Random().Pick(cells);
}

}  // namespace

void PastryBag::Initialize() {
  HoldSlot();
  makeTurnCount = BoardManager::main->boardData->param1[slot->Position()];
  BoardManager::main->listPastryBag.emplace_back(this);
}

void PastryBag::BlockCrush(int, int) {
  Crush();
  // The exchange stands before the isShooting test, so a hit during a shot still costs the next
  // turn, although the bag doesn't look stunned.
  if (!FeelsCrush() || std::exchange(isStunned, true) || isShooting || looksStunned) return;
  SoundSFX::PlayCap(SFXIndex::PastryBagStun);
  LookStunned();
}

void PastryBag::CrushByBooster(BoosterType booster) {
  if (booster != BoosterType::Hammer) return;
  isCrushed = true;
  if (!isShooting) LookDead();
}

Routine PastryBag::ShotChocolate() {
  if (isCrushed || std::exchange(isStunned, false)) co_return;
  co_await Recover(.15f);
  // Compares the count before raising it: with makeTurnCount 2, two calls see 0 and 1 and pass,
  // and the third sees 2 and shoots.
  if (currentTurnCount++ < makeTurnCount) co_return;
  currentTurnCount = 0;
  isShooting = true;
  co_await Shoot();
  isShooting = false;
  // A hammer blow during the shot left the dead pose to be shown here.
  if (isCrushed) LookDead();
}

Routine PastryBag::Shoot() {
  const Ref<Slot> target = PickTarget();
  if (!target) co_return;
  const Interlude interlude;
  // The piece is locked from this moment, though the jail shows only when the chocolate has landed.
  const Ref<BlockInterface> jail = BoardManager::main->PutBlock(*target, "ChocolateJail", "ChocolateJail_");
  jail->body.SetEnabled(false);

  Pose("Shoot");
  SoundSFX::PlayCapDelay(*this, .416f, SFXIndex::PastryBagAction);
  co_await Seconds(kSqueezeTime);
  Lob(SpawnStringEffectType::ThrowingChocolateDrop, node.Position() + Vec2(0, 30), target->node.Position());
  co_await Seconds(kLobTime);

  SpawnStringEffect::SpawnFor(kSetTime, SpawnStringEffectType::ChocolateJailMake, target->node.Position());
  // The squeeze and the flight took 1.567 seconds, in which the jail may have gone.
  if (jail) {
    jail->body.SetEnabled(true);
    jail->Pose("Appear");
  }
  SoundSFX::PlayCapDelay(*this, .333f, SFXIndex::PastryBagChocolateJailCreate);
  co_await Seconds(kSetTime + .1f);
  SlotGravity::Reshading();
}

}  // namespace plosk
