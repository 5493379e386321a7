/*
 * Fires two rockets from the bomb's cell in opposite directions, one cell per step. The bomb winds
 * up in its cell, leaves it, and returns to the pool when both rockets have run their course.
 */
#include "pieces/chips/line_bomb.hpp"

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/spawn_strings.hpp"
#include "gameloop/game_main.hpp"
#include "shell/sound/sound_sfx.hpp"

namespace plosk {
namespace {

using Block = SpawnStringBlockType;
using Effect = SpawnStringEffectType;

// One of the two halves that fly apart. It paints jelly from the first painted cell that it meets.
struct Rocket {
  Side side;
  BoardPosition at;
  bool paints;

  // Once paints is true it stays true, so all later cells on this side are painted too. Past the
  // edge the rocket keeps counting steps but hits nothing.
  void Advance(int color) {
    at = at.Toward(side);
    if (!at.IsOnBoard()) return;
    const Slot* slot = BoardManager::main->GetSlot(at);
    paints = paints || (slot && slot->IsPaintedJelly);
    BoardManager::main->SlotCrush(
        at.x, at.y,
        {.scoreType = ScoreType::ChipCrushByItemBlock, .fromCrushId = color, .crushDir = side, .doPaintJelly = paints});
  }
};

}  // namespace

void LineBomb::ShowCreateEffect() {
  const Block family = chipType == ChipType::HBomb ? Block::HBombMakeRed : Block::VBombMakeRed;
  Start(AppearFrom(KindAfter(family, id), GameMain::BlockDropDelayTime, .45f));
}

Routine LineBomb::DestroyChipFunction() {
  BeginCrush();
  const bool horizontal = chipType == ChipType::HBomb;
  // Cell and jelly are read now, because the bomb has no slot after ParentRemove.
  const BoardPosition origin = GetSlot()->Position();
  const bool onJelly = GetSlot()->IsPaintedJelly;
  SoundSFX::PlayCap(SFXIndex::BoosterRocket);
  SpawnStringEffect::SpawnFor(1.2f, KindAfter(horizontal ? Effect::HBombCrushRed : Effect::VBombCrushRed, id),
                              ParentSlot()->node.Position());
  co_await Seconds(kWindUpTime);

  ParentRemove();
  Rocket first{horizontal ? Side::Left : Side::Top, origin, onJelly};
  Rocket second{Utils::MirrorSide(first.side), origin, onJelly};
  // One step fewer than the board's size reaches the far edge even from a corner.
  for (int step = 1; step < kBoardSize; ++step) {
    first.Advance(id);
    second.Advance(id);
    co_await Seconds(kStepTime);
  }
  BoardManager::main->SlotCrush(origin.x, origin.y, {.includeCrushChip = false});
  ReturnToPool();
}

}  // namespace plosk
