/*
 * Hides the bomb when it is hit and hands its cell to a mix effect.
 */
#include "pieces/chips/rainbow_bomb.hpp"

#include "board/cells/slot.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/combinations/bomb_mix_effect.hpp"

namespace plosk {

void RainbowBomb::ShowCreateEffect() {
  Start(AppearFrom(SpawnStringBlockType::RainbowBombMake, GameMain::BlockDropDelayTime, .7f));
}

void RainbowBomb::Crushed(int fromCrushId, Side /*crushDir*/) {
  Slot& slot = *GetSlot();
  HideChip(true);
  auto& effect = BombMixEffect::SpawnIn(slot, SpawnStringBlockType::RainbowChipMixEffect);
  effect.canMove = false;
  // The hitter's id picks the colour to clear; canMove is off, so the effect does not fall
  // meanwhile.
  effect.targetId = fromCrushId;
  effect.StartMixEffect();
}

}  // namespace plosk
