#pragma once

namespace plosk {

// Hands the player's data the offers and live events that the economy keeps.
void RegisterEconomyParts();

}  // namespace plosk
