/*
 * Plays the blasts of two bombs combined: a square, a cross or three parallel lines. Each routine
 * begins, marks itself as matching, winds up, crushes cells outward from origin and finishes.
 */
#include "pieces/combinations/bomb_line_mix_effects.hpp"

#include "board/cells/slot.hpp"
#include "board/spawn_strings.hpp"
#include "pieces/chips/simple_bomb.hpp"
#include "pieces/effects/effect_kit.hpp"
#include "pieces/piece_colors.hpp"

namespace plosk {

using Effect = SpawnStringEffectType;

// A reach of 2 covers five by five cells, all 25 hit without a pause between them.
Routine SimpleSimpleMixEffect::MixEffect() {
  constexpr int kReach = 2;
  Begin();
  SetIsMatching(true);
  SpawnStringEffect::SpawnFor(1.4f, Effect::BombBombMixCrush, node.Position());
  co_await Seconds(kWindUpTime);

  SoundSFX::Play(SFXIndex::SimpleSimpleBombMix);
  fx::ShakeBoard(14, .5f);
  for (int dy = -kReach; dy <= kReach; ++dy) {
    for (int dx = -kReach; dx <= kReach; ++dx)
      CrushCell(origin.Offset(dx, dy), SimpleBomb::FindRollingDirection(dx, dy));
  }
  co_await Seconds(1);
  Finish();
}

Routine HVBombMixEffect::MixEffect() {
  Begin();
  SetIsMatching(true);
  // The colour is tested as well, because id is the offset that picks the coloured effect.
  const bool fromCandy = isCandyMix && IsPieceColor(id);
  SpawnStringEffect::SpawnFor(
      1.5f, fromCandy ? KindAfter(Effect::SmallCandyHVMixRemoveRed, id) : Effect::HVBombMixCrush, node.Position());
  SoundSFX::Play(SFXIndex::HVBombMix);
  HoldSlot(*GetSlot());
  ParentRemove();
  co_await Seconds(kWindUpTime);

  fx::ShakeBoard(6, .3f);
  // Distance to the farthest edge, so the loop stops once all four arms are done. On a board of 9,
  // origin (2, 3) gives the largest of 2, 3, 6 and 5, which is 6 steps.
  const int reach = std::max({origin.x, origin.y, kBoardSize - 1 - origin.x, kBoardSize - 1 - origin.y});
  for (int step = 1; step <= reach; ++step) {
    for (Side side : {Side::Left, Side::Right, Side::Top, Side::Bottom}) CrushCell(origin.Toward(side, step), side);
    co_await Seconds(kStepTime);
  }
  co_await Seconds(.12f);
  Finish();
}

Routine TripleLineMixEffect::MixEffect() {
  Begin();
  SetIsMatching(true);
  SpawnStringEffect::SpawnFor(1.6f, horizontal ? Effect::HBombBombMixCrush : Effect::VBombBombMixCrush,
                              node.Position());
  SoundSFX::Play(SFXIndex::HVBombSimpleBombMix);
  co_await Seconds(kWindUpTime);

  fx::ShakeBoard(9, .45f);
  const Side first = horizontal ? Side::Left : Side::Top;
  const Side second = Utils::MirrorSide(first);
  for (int step = 0; step < kBoardSize; ++step) {
    for (int line = -1; line <= 1; ++line) {
      const BoardPosition middle = origin.Toward(horizontal ? Side::Top : Side::Right, line);
      // At step 0 both directions name the same cell, so only the first one hits it. The middle
      // line skips that step altogether, as its cell is the origin itself.
      if (step > 0 || line != 0) CrushCell(middle.Toward(first, step), first);
      if (step > 0) CrushCell(middle.Toward(second, step), second);
    }
    co_await Seconds(kStepTime);
  }
  Finish();
}

}  // namespace plosk
