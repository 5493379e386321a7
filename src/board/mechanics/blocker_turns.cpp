#include "gameloop/game_main.hpp"

namespace plosk {

// TODO(blockers): let the crows hop, the pastry bags shoot, the slimes breed and the number chocolates wake.

Routine GameMain::DoMoveCrow() { return WaitUntilQuiet(); }

Routine GameMain::DoShotPastryBag() { return WaitUntilQuiet(); }

Routine GameMain::DoBreedingSlime() { return WaitUntilQuiet(); }

void GameMain::ActiveNumberChocolate(int /*inOrder*/) {}

}  // namespace plosk
