#pragma once

#include "engine/core/named_enum.hpp"

namespace plosk {

// The names are part of stored keys.
PLOSK_ENUM(BoosterPackType, CandyPack, Hammer, HBomb, VBomb, ChristmasPack_1, ChristmasPack_2, ValentinePack_1,
           ValentinePack_2, CandyPack2);

}  // namespace plosk
