/*
 * Runs the combinations of a rainbow: clearing a colour, turning a colour into specials, and
 * crushing the board in rings. Each routine calls Begin, locks the drops and works through cells
 * with short waits between them; the lock ends when the effect returns to its pool. Target lists
 * are made before those waits, so their cells are checked again when their turn comes.
 */
#include "pieces/combinations/rainbow_mix_effects.hpp"

#include "board/cells/slot.hpp"
#include "board/spawn_strings.hpp"
#include "engine/core/random.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/blockers/block_interface.hpp"
#include "pieces/effects/effect_kit.hpp"
#include "pieces/effects/lightning.hpp"
#include "pieces/piece_colors.hpp"

namespace plosk {
namespace {

using Block = SpawnStringBlockType;
using Effect = SpawnStringEffectType;
using Slots = std::vector<Ref<Slot>>;

// Seconds from one target to the next.
constexpr float kBeat = .1f;

// Null for a missing cell, an empty one, or a piece that is already being destroyed.
Chip* LiveChip(const Slot* slot) {
  Chip* chip = slot ? slot->GetChip() : nullptr;
  return chip && !chip->destroing ? chip : nullptr;
}

template <class Predicate>
Slots CellsHolding(Predicate wanted) {
  Slots cells;
  for (Slot* slot : BoardManager::main->AllSlots()) {
    if (const Chip* chip = LiveChip(slot); chip && slot->canBeCrush && wanted(*chip)) cells.emplace_back(slot);
  }
  return cells;
}

// The cells of one colour, in random order. Without a colour: those of the commonest, the earlier one on a tie.
Slots PickTargets(int color, bool plainOnly) {
  const auto ofColor = [plainOnly](int id) {
    return CellsHolding(
        [=](const Chip& chip) { return chip.id == id && (!plainOnly || chip.chipType == ChipType::SimpleChip); });
  };
  // A colour must have strictly more cells to replace the best so far: with counts of 7, 9 and 9
  // the second wins. If nothing matches, the list is empty and the callers' loops do nothing.
  Slots targets;
  for (int id = 0; id < kPieceColorCount; ++id) {
    if (IsPieceColor(color) && id != color) continue;
    if (Slots cells = ofColor(id); cells.size() > targets.size()) targets = std::move(cells);
  }
  Random().Shuffle(targets);
  return targets;
}

void Zap(Node& rainbow, Slot& target, int color) {
  // `color` must be an index into kPieceColors, as at() throws for any other value. The bolt goes
  // after three beats, .3 seconds.
  Lightning& bolt = Lightning::CreateLightning(5, rainbow, target.node, kPieceColors.at(color).base);
  bolt.After(3 * kBeat, [&bolt] { bolt.Remove(); });
}

}  // namespace

Routine RainbowChipMixEffect::MixEffect() {
  Begin();
  ShowLook(Block::RainbowBombUse);
  LockDrops(true);
  co_await Seconds(kBeat);

  // Specials of the colour count as well as plain pieces.
  const Slots targets = PickTargets(targetId, false);
  // The count moves on once, before the first throw, because ThrowAt passes it to Flashing for
  // every target.
  GameMain::main->EventCounter();
  PlayLoop(SFXIndex::RainbowBombLoop);
  SoundSFX::Play(SFXIndex::RainbowBombStart);
  for (Slot* target : targets) {
    if (target && target->GetChip()) ThrowAt(*target);
    co_await Seconds(kBeat);
  }
  co_await Seconds(1);

  SoundSFX::Play(SFXIndex::RainbowBombEnd);
  SpawnStringEffect::SpawnFor(1, Effect::RainbowIdleAnimation, node.Position());
  Finish();
}

void RainbowChipMixEffect::ThrowAt(Slot& target) {
  constexpr float kFarthestCells = 11;
  // Flight time grows with distance and stops growing at 11 cells. A target 3 across and 4 down is
  // 5 cells away: 5 / 11 is about .45, so the flight takes about .92 seconds. The range is .6 to
  // 1.3.
  const float far = std::min(glm::distance(Vec2(origin.x, origin.y), Vec2(target.x, target.y)) / kFarthestCells, 1.f);
  const float flight = far * .7f + .6f;

  Chip& chip = *target.GetChip();
  chip.Flashing(GameMain::main->eventCount);
  Node& comet = SpawnStringEffect::SpawnFor(flight, Effect::RainbowThrow, node.Position());
  // A piece without a colour is still hit, but gets neither tint nor lightning, as its id is no
  // index into kPieceColors.
  if (IsPieceColor(chip.id)) {
    comet.Find("Halo")->tint = kPieceColors[chip.id].base;
    Zap(node, target, chip.id);
  }
  comet.SetScale(baseScale).MoveTo(target.node.Position(), flight).Ease(Ease::InOutCubic);
  // The comet swells until halfway and shrinks again; at the farthest distance it peaks at a scale
  // of 1.8.
  Sequence(comet)
      .Append(comet.ScaleTo(far * 1.2f + .6f, flight / 2).Ease(Ease::InCubic))
      .Append(comet.ScaleTo(.6f, flight / 2));
  SoundSFX::PlayCap(SFXIndex::RainbowBombThrowEffect);
  SoundSFX::Play(SFXIndex::RainbowBombDamagedBlock, {.delay = flight});

  CrushOptions hit = Blast();
  // The hit carries the colour the effect was given, or -1, in place of its own id. It is delayed
  // by the flight time so that it lands with the comet.
  hit.radius = true;
  hit.fromCrushId = targetId;
  BoardManager::main->DelaySlotCrush(flight, target.x, target.y, hit);
}

Routine RainbowBombMixEffect::MixEffect() {
  Begin();
  SetIsMatching(true);
  ShowLook(Block::RainbowBombUse);
  LockDrops(true);
  PlayLoop(SFXIndex::RainbowBombLoop);
  SoundSFX::Play(SFXIndex::RainbowBombStart);

  // Specials already on the board are listed before any are made. PickTargets then takes plain
  // pieces only, so no cell is listed twice.
  Slots specials = CellsHolding([this](const Chip& chip) { return IsOfTargetKind(chip); });
  for (const Slots targets = PickTargets(targetId, true); Slot * target : targets) {
    if (LiveChip(target)) {
      Convert(*target);
      specials.emplace_back(target);
    }
    co_await Seconds(kBeat);
  }
  co_await Seconds(.3f);

  GameMain::main->EventCounter();
  for (Slot* special : specials) {
    // An earlier special may have destroyed this one in the meantime.
    if (LiveChip(special)) SetOff(*special);
    co_await Seconds(kBeat);
  }
  co_await Seconds(kBeat);

  SoundSFX::Play(SFXIndex::RainbowBombEnd);
  SpawnStringEffect::SpawnFor(1, Effect::RainbowIdleAnimation, node.Position());
  Finish();
}

bool RainbowBombMixEffect::IsOfTargetKind(const Chip& chip) const {
  if (targetBomb == Powerup::SimpleBomb) return chip.chipType == ChipType::SimpleBomb;
  // Either line bomb counts, whichever of the two the rainbow was swapped with.
  return chip.chipType == ChipType::HBomb || chip.chipType == ChipType::VBomb;
}

void RainbowBombMixEffect::Convert(Slot& target) {
  Powerup special = targetBomb;
  // Drawn anew for each target, so one colour turns into a mix of rows and columns.
  if (special != Powerup::SimpleBomb) special = Random().Chance(.5f) ? Powerup::ColorHBomb : Powerup::ColorVBomb;
  const Chip* made = BoardManager::main->AddPowerup(target.x, target.y, special);
  if (!made) return;
  SoundSFX::PlayCap(SFXIndex::Fusion);
  Zap(node, target, made->id);
}

void RainbowBombMixEffect::SetOff(Slot& target) const {
  // The caller has just checked that a live piece is here. It is fetched before the blocker is
  // hit.
  const Ref<Chip> special = target.GetChip();
  if (IsPaintedJelly) target.PaintJelly();
  if (BlockInterface* block = target.GetBlock()) block->BlockCrush(-1, -1);
  special->DestroyChip();
}

Routine RainbowRainbowMixEffect::MixEffect() {
  Begin();
  SetIsMatching(true);
  LockDrops(true);
  ShowLook(Block::RainbowRainbowMixMake);
  SoundSFX::Play(SFXIndex::RainbowRainbowBombMix);
  co_await Seconds(kWindUpTime);

  SpawnStringEffect::SpawnFor(1.9f, Effect::RainbowRainbowMixRemove, node.Position());
  fx::ShakeBoard(16, 1);
  co_await CrushRings([](BlockInterface& block) { block.CrushByForce(); });
}

// Begin needs a cell, so the effect must have been placed in one before the booster starts it.
Routine RainbowRainbowMixEffect::KingCandyBlast() {
  Begin();
  SetIsMatching(true);
  LockDrops(true);
  fx::ShakeBoard(20, 1.3f);
  co_await CrushRings([](BlockInterface& block) { block.CrushByBooster(BoosterType::CandyPack); });
}

Routine RainbowRainbowMixEffect::CrushRings(void (*afterCrush)(BlockInterface&)) {
  constexpr int kLastRing = 12;
  co_await Seconds(kFirstRingDelay);
  for (int ring = 1; ring <= kLastRing; ++ring) {
    bool reachedAny = false;
    for (Slot* slot : BoardManager::main->AllSlots()) {
      const int dx = slot->x - origin.x, dy = slot->y - origin.y;
      const int squared = dx * dx + dy * dy;
      // Ring r takes the cells whose distance is above r - 1 and at most r. The offset (2, 1)
      // gives 5, which lies between 4 and 9, so it belongs to ring 3. The effect's own cell, at
      // distance 0, falls in no ring.
      if (squared <= (ring - 1) * (ring - 1) || squared > ring * ring) continue;
      reachedAny = true;
      CrushCell(slot->Position());
      // Looked up after the crush, so `afterCrush` only gets a blocker that the cell still has.
      if (BlockInterface* block = slot->GetBlock()) afterCrush(*block);
    }
    // A ring that lies wholly off the board costs no time.
    if (reachedAny) co_await Seconds(kRingTime);
  }
  ReturnToPool();
}

}  // namespace plosk
