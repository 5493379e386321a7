/*
 * Gives each kind of blocker its turn as a routine that first waits for the board to be quiet, so
 * that no blocker acts on pieces still in motion. The crow, pastry bag and slime turns loop over
 * copies of the board's lists, which keeps the loop valid if a blocker joins or leaves meanwhile.
 * ActiveNumberChocolate is the exception: it passes its number on at once.
 */
#include "board/board_manager.hpp"
#include "board/cells/slot_gravity.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/blockers/candy_factory.hpp"
#include "pieces/blockers/creatures/crow.hpp"
#include "pieces/blockers/creatures/green_slime.hpp"
#include "pieces/blockers/creatures/pastry_bag.hpp"
#include "pieces/blockers/goal_blockers.hpp"

// What the blockers do between moves.
namespace plosk {

Routine GameMain::DoMoveCrow() {
  constexpr float kLandingTime = .1f;
  constexpr float kSpellTime = .4f;
  // Starts again from zero each turn, so the extra wait for the spell after the flight depends on
  // this turn's hits alone.
  magicalCrowHitCount = 0;
  co_await WaitUntilQuiet();
  if (isGameResult) co_return;

  isPlaying = false;
  isLockDrop = true;
  ++animate;
  for (const auto crows = BoardManager::main->listCrowBlock; Crow * crow : crows) {
    if (crow) crow->MoveCrow();
  }
  co_await Seconds(CrowMovingTime + kLandingTime);
  if (magicalCrowHitCount > 0) co_await Seconds(kSpellTime);

  SlotGravity::Reshading();
  isPlaying = !isGameResult;
  isLockDrop = false;
  --animate;
  co_await WaitUntilQuiet();
}

Routine GameMain::DoShotPastryBag() {
  co_await WaitUntilQuiet();
  co_await HeldFor([this] { return CanIGravity(); }, .1f);
  std::vector<RoutineHandle> shots;
  for (const auto bags = BoardManager::main->listPastryBag; PastryBag * bag : bags) {
    // The flag is read again for each bag, so clearing it midway holds back the bags that are
    // left. Shots start a frame apart and may overlap; the turn waits for all of them and then
    // sets the flag for the next one.
    if (bag && canMakeChocolateJail && !isGameResult) shots.push_back(bag->Start(bag->ShotChocolate()));
    co_await NextFrame();
  }
  for (const RoutineHandle& shot : shots) co_await shot;
  canMakeChocolateJail = true;
}

Routine GameMain::DoBreedingSlime() {
  co_await WaitUntilQuiet();
  for (const auto slimes = BoardManager::main->listSlime; GreenSlimeParent * slime : slimes) {
    if (slime && !isGameResult) slime->Breeding();
    co_await NextFrame();
  }
}

// Full factories spread one after another, each once the board is still, and the turn waits for the last of them.
Routine GameMain::DoBombCandyFactory() {
  const auto anyFull = [] {
    return std::ranges::any_of(BoardManager::main->listCandyFactory, [](const Ref<CandyFactory>& factory) {
      return factory && factory->needCreateCandyCount == 0;
    });
  };
  co_await WaitUntilQuiet();
  if (isGameResult || !anyFull()) co_return;
  canBombCandyFactory = true;
  // A finished game also ends the wait, or factories that are still full could hold the routine
  // here.
  co_await Until([&] { return isGameResult || (!anyFull() && CanISpewCandyFactory()); });
  canBombCandyFactory = false;
  co_await WaitUntilQuiet();
}

void GameMain::ActiveNumberChocolate(int inOrder) {
  for (NumberChocolateBlock* block : BoardManager::main->listNumberChocolate) {
    if (block) block->ActiveNumberChocolate(inOrder);
  }
}

}  // namespace plosk
