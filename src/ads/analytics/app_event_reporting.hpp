#pragma once

namespace plosk {

// Sets the analytics as the one to which the player's data reports.
void RegisterAppEventReporting();

}  // namespace plosk
