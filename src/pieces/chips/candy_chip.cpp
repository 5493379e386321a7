/*
 * Turns a hit on the candy into a rolling effect that starts from the candy's cell.
 */
#include "pieces/chips/candy_chip.hpp"

#include "board/cells/slot.hpp"
#include "engine/core/random.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/combinations/small_candy_mix_effect.hpp"

namespace plosk {
namespace {

// A blow along a column sends it left or right, one along a row up or down, and Null any straight
// way.
Side RandomSideAcross(Side blow) {
  if (blow == Side::Null) return Random().Pick(Utils::straightSides);
  if (Utils::SideOffsetX(blow) == 0) return Random().Chance(.5f) ? Side::Right : Side::Left;
  return Random().Chance(.5f) ? Side::Top : Side::Bottom;
}

}  // namespace

void CandyChip::ShowCreateEffect() {
  Start(AppearFrom(SpawnStringBlockType::SmallCandyMake, GameMain::BlockDropDelayTime, .58f));
}

void CandyChip::Crushed(int /*fromCrushId*/, Side crushDir) { Roll(RandomSideAcross(crushDir)); }

void CandyChip::Roll(Side side) {
  // Taken first, since the candy gives up its cell before the effect is spawned there.
  Slot& slot = *GetSlot();
  CrushCandyChip();
  BombMixEffect::SpawnIn(slot, SpawnStringBlockType::SmallCandyMixEffect)
      .node.Require<SmallCandyMixEffect>()
      .Rolling(side);
}

}  // namespace plosk
