/*
 * Moves crows about the board and takes them off when they are hit. On a turn, DoMoveCrow picks a
 * neighbour through PickNeighbour and swaps places with it in Hop; a magical crow first looks for
 * a special piece to destroy with Attack. Marks on the pieces, isLockOnCrowMove and
 * targetAttakMagicCrow, keep crows that act at the same time from choosing the same one, so they
 * are set before the first wait. A hit leads through BlockCrush to RemoveCrow, and FlyOff leaves a
 * separate bird behind to play the exit.
 */
#include "pieces/blockers/creatures/crow.hpp"

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/spawn_strings.hpp"
#include "engine/core/random.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/chip.hpp"
#include "shell/sound/sound_sfx.hpp"

namespace plosk {
namespace {

constexpr float kHopTime = GameMain::CrowMovingTime;
constexpr float kReelTime = .583f;

}  // namespace

Crow::Crow() : BlockInterface({.hammer = true, .candyPack = true}) { aniType = IdleAnimationType::Crow; }

void Crow::Initialize() {
  HoldSlot();
  // RemoveCrow takes this entry out again.
  BoardManager::main->listCrowBlock.emplace_back(this);
}

// Looks at the four straight neighbours and picks at random among uncovered pieces that suit.
// Returns null, without turning the crow, if there are none.
Chip* Crow::PickNeighbour(const std::function<bool(const Chip&)>& suits) {
  std::vector<std::pair<Chip*, Side>> choices;
  for (const Side side : Utils::straightSides) {
    const Slot* cell = BoardManager::main->GetNearSlot(slot->x, slot->y, side);
    Chip* piece = cell && !cell->GetBlock() ? cell->GetChip() : nullptr;
    if (piece && suits(*piece)) choices.emplace_back(piece, side);
  }
  if (choices.empty()) return nullptr;
  // A sideways choice also turns the crow: an offset of 1 gives a scale of -1, which mirrors the
  // picture. Up and down have offset 0 and keep the old heading.
  const auto [piece, side] = Random().Pick(choices);
  // The pictures face left.
  if (const int heading = Utils::SideOffsetX(side)) node.SetScale({-heading, 1});
  return piece;
}

Routine Crow::DoMoveCrow() {
  Chip* piece = PickNeighbour([](const Chip& chip) { return !chip.isLockOnCrowMove; });
  if (piece) co_await Hop(piece, .0833f);
}

Routine Crow::Hop(Ref<Chip> piece, float takeOffTime) {
  const Ref<Slot> from = slot, to = piece->GetSlot();
  piece->isLockOnCrowMove = true;
  SoundSFX::PlayCap(SFXIndex::CrowMove);
  Pose("Hop");
  // The delay is taken off the flight time, so the crow and the piece land together at kHopTime.
  const Tween flight = node.MoveTo(to->node.Position(), kHopTime - takeOffTime).Delay(takeOffTime).Ease(Ease::Linear);
  const Tween slide = piece->node.MoveTo(from->node.Position(), kHopTime).Ease(Ease::Linear);
  co_await Seconds(kHopTime);
  // Puts both nodes exactly at their goals before the cells are rewritten.
  flight.Finish();
  slide.Finish();

  from->SetBlock(nullptr);
  // A crow's cell has no gravity, so the cell it leaves takes over the old value of the one it
  // enters, which is then switched off.
  from->gravity = std::exchange(to->gravity, false);
  if (piece) piece->isLockOnCrowMove = false;
  // Read afresh from the cell, because the piece that was there at take-off may be gone after the
  // flight.
  if (Chip* displaced = to->GetChip()) {
    from->SetChip(displaced);
    displaced->node.SetPosition(from->node.Position());
  }
  slot = to;
  to->SetBlock(this);
}

void Crow::BlockCrush(int, int) {
  if (!TakeHit()) return;
  // Set before the routine's first wait, so the crow counts as going from the moment of the hit.
  destroying = true;
  Start(RemoveCrow());
}

Routine Crow::RemoveCrow() {
  // Done before the reel, so the crow is off the list while it is still seen on the board.
  std::erase(BoardManager::main->listCrowBlock, this);
  if (goal == CollectBlockType::Crow) SoundSFX::PlayCap(SFXIndex::CrowHit);
  GameMain::main->PrevThrowCollectItem(goal);
  ShowCrushEffect();
  Pose("Hit");
  co_await Seconds(kReelTime);
  // Must come before Remove, as it reads the crow's position for the bird that takes its place.
  FlyOff();
  Remove();
}

void Crow::FlyOff() {
  Node& bird = SpawnStringGamePlaying::GetSpawnObject(fleeing, node.Position());
  // If no more crows are needed for the goal, the bird fades out while drifting one cell up and to
  // the left.
  const bool wanted = GameMain::main->countOfEachTargetCount[ToInt(goal)] > 0;
  SoundSFX::PlayCap(wanted ? SFXIndex::CrowFly : SFXIndex::CrowFlyShort);
  if (!wanted) {
    bird.FadeTo(0, kReelTime).Ease(Ease::InQuad);
    bird.MoveTo(bird.Position() + Vec2(-1, 1) * BoardManager::slotoffset, kReelTime);
    bird.RotateTo(-30, kReelTime);
  }
  GameMain::main->ThrowCollectItem(bird, goal, .1f);
}

MagicalCrow::MagicalCrow() {
  aniType = IdleAnimationType::MagicalCrow;
  goal = CollectBlockType::MagicalCrow;
  fleeing = SpawnStringGamePlayingType::MagicalCrowRemove;
}

Routine MagicalCrow::DoMoveCrow() {
  Chip* prey = PickNeighbour([](const Chip& chip) {
    return !chip.targetAttakMagicCrow && chip.chipType != ChipType::SimpleChip && chip.chipType != ChipType::BringDown;
  });
  if (prey) {
    // Marked straight after the choice, with no wait in between, so no other magical crow picks
    // the same prey.
    prey->targetAttakMagicCrow = this;
    co_await Attack(prey->GetSlot());
    co_return;
  }
  // Lets every other magical crow choose its prey first.
  co_await NextFrame();
  // By now the others have marked their prey, so this crow doesn't carry a marked piece away.
  Chip* piece = PickNeighbour([](const Chip& chip) { return !chip.isLockOnCrowMove && !chip.targetAttakMagicCrow; });
  if (piece) co_await Hop(piece, 0);
}

// Aims at the cell, not the piece: after .7 seconds in all, it destroys whatever piece lies there.
Routine MagicalCrow::Attack(Ref<Slot> target) {
  ++GameMain::main->magicalCrowHitCount;
  const Ref<Chip> prey = target->GetChip();
  Pose("Attack");
  co_await Seconds(.26f);
  SoundSFX::PlayCap(SFXIndex::CrowBoomBlock);
  co_await Seconds(.34f);
  Pool::DespawnAfter(SpawnStringGamePlaying::GetSpawnObject(SpawnStringGamePlayingType::MagicalCrowAttackedBlock,
                                                            target->node.Position()),
                     .667f);
  co_await Seconds(.1f);
  // Another crow may have carried the prey to safety; it is fair game again next turn.
  if (prey) prey->targetAttakMagicCrow = nullptr;
  if (Chip* piece = target->GetChip()) piece->HideChip(true);
}

}  // namespace plosk
