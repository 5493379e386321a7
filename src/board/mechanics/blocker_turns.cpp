#include "board/board_manager.hpp"
#include "board/slot_gravity.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/blockers/crow.hpp"
#include "pieces/blockers/goal_blockers.hpp"
#include "pieces/blockers/green_slime.hpp"
#include "pieces/blockers/pastry_bag.hpp"
#include "shell/util/utils.hpp"

// What the blockers do between moves.
namespace plosk {

Routine GameMain::DoMoveCrow() {
  constexpr float kLandingTime = .1f;
  constexpr float kSpellTime = .4f;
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
  co_await Utils::WaitFor([this] { return CanIGravity(); }, .1f);
  std::vector<RoutineHandle> shots;
  for (const auto bags = BoardManager::main->listPastryBag; PastryBag * bag : bags) {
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

void GameMain::ActiveNumberChocolate(int inOrder) {
  for (NumberChocolateBlock* block : BoardManager::main->listNumberChocolate) {
    if (block) block->ActiveNumberChocolate(inOrder);
  }
}

}  // namespace plosk
