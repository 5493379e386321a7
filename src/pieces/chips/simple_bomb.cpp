/*
 * Blows up the area around the bomb's cell. The bomb notes its cell and jelly, leaves the cell,
 * waits a frame and then runs the blast arm by arm; each hit carries a direction, which a candy
 * uses to choose its roll.
 */
#include "pieces/chips/simple_bomb.hpp"

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/spawn_strings.hpp"
#include "engine/core/random.hpp"
#include "pieces/effects/effect_kit.hpp"
#include "pieces/piece_colors.hpp"
#include "shell/sound/sound_sfx.hpp"

namespace plosk {
namespace {

using Effect = SpawnStringEffectType;

// The blast runs outward along each arm in turn, and carries on any jelly that it meets there.
struct Arm {
  int dx, dy, length;
};
// One centre cell, four straight arms of two and four diagonals of one make 13 cells, a diamond.
constexpr Arm kArms[] = {{0, 0, 1}, {1, 0, 2},  {-1, 0, 2}, {0, 1, 2},  {0, -1, 2},
                         {1, 1, 1}, {1, -1, 1}, {-1, 1, 1}, {-1, -1, 1}};

void Explode(BoardPosition centre, int color, bool startsOnJelly) {
  BoardManager& board = *BoardManager::main;
  for (const Arm& arm : kArms) {
    // Starts afresh for each arm, so jelly met on the right does not paint cells on the left.
    bool paints = startsOnJelly;
    for (int step = 1; step <= arm.length; ++step) {
      const int dx = arm.dx * step, dy = arm.dy * step;
      const Slot* slot = board.GetSlot(centre.x + dx, centre.y + dy);
      paints = paints || (slot && slot->IsPaintedJelly);
      if (!BoardPosition{centre.x + dx, centre.y + dy}.IsOnBoard()) continue;
      board.SlotCrush(centre.x + dx, centre.y + dy,
                      {.scoreType = ScoreType::ChipCrushByItemBlock,
                       .fromCrushId = color,
                       .crushDir = SimpleBomb::FindRollingDirection(dx, dy),
                       .doPaintJelly = paints});
    }
  }
  board.SlotCrush(centre.x, centre.y, {.includeCrushChip = false});
}

}  // namespace

// The longer offset wins: (2, 0) gives Right and (0, -2) Bottom, while (1, 1) gives Top or Right
// by a coin toss. The centre has no direction and gives Null.
Side SimpleBomb::FindRollingDirection(int x, int y) {
  if (x == 0 && y == 0) return Side::Null;
  const bool vertical = std::abs(x) == std::abs(y) ? Random().Chance(.5f) : std::abs(x) < std::abs(y);
  if (vertical) return y > 0 ? Side::Top : Side::Bottom;
  return x > 0 ? Side::Right : Side::Left;
}

// No hold, so the new bomb is free to fall while it appears.
void SimpleBomb::ShowCreateEffect() { Start(AppearFrom(KindAfter(SpawnStringBlockType::BombMakeRed, id), 0, .5f)); }

Routine SimpleBomb::DestroyChipFunction() {
  BeginCrush();
  // Read before ParentRemove, after which the bomb no longer has a slot.
  const BoardPosition centre = GetSlot()->Position();
  const bool onJelly = GetSlot()->IsPaintedJelly;
  ParentRemove();
  // Without a piece colour there is no matching effect to pick, but the blast still goes off.
  if (IsPieceColor(id)) {
    SpawnStringEffect::SpawnFor(1, KindAfter(Effect::BombCrushRed, id), node.Position());
    if (isCandyMix) SpawnStringEffect::SpawnFor(1, KindAfter(Effect::SmallCandyBombMixRemoveRed, id), node.Position());
  }
  co_await NextFrame();

  SoundSFX::PlayCap(SFXIndex::SimpleBombRemove);
  fx::ShakeBoard(5, .25f);
  ReturnToPool();
  Explode(centre, id, onJelly);
}

}  // namespace plosk
