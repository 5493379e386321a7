#pragma once

#include "engine/core/named_enum.hpp"

namespace plosk {

// The player keeps a stock of each type before Max.
PLOSK_ENUM(BoosterType, Hammer, CandyPack, Shuffle, HBomb, VBomb, PrePlusMove, PreHBomb, PreSimpleBomb, Max, Move5,
           Move1, NONE);

}  // namespace plosk
