#pragma once

#include "board/records/map_data.hpp"

namespace plosk {

// These throw LevelFormatError, which names the rule, and the board and the cell where there is one.

// Holds a level to what the game must have to play it at all: one whose gravity runs in a ring would have its pieces
// circle for good, and no swap would ever be taken.
void CheckPlayRules(const MapData& level);

// Holds a level that is to ship, or to be saved or tried in the editor, to the rules in docs/levels.md, the play rules
// among them. The game could play one that breaks the others, but it might never be won.
void CheckDesignRules(const MapData& level);

}  // namespace plosk
