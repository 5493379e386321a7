#pragma once

#include "engine/core/named_enum.hpp"

namespace plosk {

// The kinds of piece.
PLOSK_ENUM(ChipType, None, SimpleChip, BringDown, SimpleBomb, RainbowBomb, CrossBomb, HBomb, VBomb, DiagonalRBomb,
           DiagonalLBomb, MouseChip, CandyChip, ChamelonChip, OreoCracker, NumberChocolate, Empty);

// What a cell's piece is to be made into.
PLOSK_ENUM(Powerup, None, SimpleBomb, CrossBomb, RainbowBomb, ColorHBomb, ColorVBomb, ColorDiagonalRBomb,
           ColorDiagonalLBomb, ColorRandomLineBomb, Plus5Move, CandyChip, BringDownObject, Chameleon, OreoCracker);

}  // namespace plosk
