#pragma once

namespace plosk {

// Lets the levels open the popups around them (GameMain::levelPopups).
void RegisterLevelPopups();

}  // namespace plosk
