#pragma once

namespace plosk {

// Lets the live events change the levels (GameMain::levelEvents).
void RegisterLevelEvents();

}  // namespace plosk
