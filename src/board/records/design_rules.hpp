#pragma once

#include "board/records/map_data.hpp"

namespace plosk {

// Holds a level that is to ship to the rules in docs/levels.md. The game would load one that breaks them, but it
// might stall or never be won. Throws LevelFormatError, which names the board and the cell where there is one.
void CheckDesignRules(const MapData& level);

}  // namespace plosk
