/*
 * Holds what the spreading blockers share: the pause over play and gravity, and the stunned,
 * recovering and dead looks. Pauses overlap through a counter on GameMain.
 */
#include "pieces/blockers/creatures/pest.hpp"

#include "board/cells/slot_gravity.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/boosters/booster_kinds.hpp"

namespace plosk {

Pest::Interlude::Interlude() : game(GameMain::main) {
  ++game->spreadingBlockerCount;
  game->isPlaying = false;
  game->isLockDrop = true;
}

Pest::Interlude::~Interlude() {
  // With two alive, the first to end leaves 1 and returns; the second leaves 0 and lifts the lock.
  if (!game || --game->spreadingBlockerCount > 0) return;
  game->isLockDrop = false;
  if (!game->isGameResult) game->isPlaying = true;
}

bool Pest::FeelsCrush() const { return !isCrushed && !BoosterMagicHammer::IsMagicHammerUsing(); }

void Pest::LookStunned() {
  if (std::exchange(looksStunned, true)) return;
  ShowCrushEffect();
  Pose("Stunned");
}

Routine Pest::Recover(float seconds) {
  if (!std::exchange(looksStunned, false)) co_return;
  Pose("Recover");
  co_await Seconds(seconds);
}

void Pest::LookDead() {
  ShowCrushEffect();
  Pose("Dead");
}

}  // namespace plosk
