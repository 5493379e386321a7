#pragma once

#include "engine/engine.hpp"

namespace plosk {

enum class StartScene { Game, Editor, LevelTest, PromoSample };

// Fills a fresh engine with the stand-ins, every template and the managers, and opens the first scene.
void Launch(StartScene start);

// The engine's options that depend on the first scene.
EngineOptions OptionsFor(StartScene start);

// The whole of a `main`: runs in a window until the player quits, and returns the exit code.
int RunInWindow(StartScene start);

}  // namespace plosk
