/*
 * Lists the kinds of blocker and does arithmetic on their order. BlockAfter steps forward inside a
 * family and IsBlockBetween tests for a range, both on the enumerators' numbers. The order of the
 * list is therefore part of the rules: a name put inside a family shifts the results of both.
 * BlockAfter(Crunky_HP1, 2) is Crunky_HP3, but nothing stops a step past the end of a family: one
 * more gives Mouse.
 */
#pragma once

#include "engine/core/named_enum.hpp"

namespace plosk {

// The kinds of blocker. The members of a family follow one another, the weakest first.
PLOSK_ENUM(IBlockType, None, ChocolateJail, FruitsBox, CandyFactory_1, CandyFactory_2, CandyFactory_3, CandyFactory_4,
           CandyFactory_5, CandyFactory_6, Crunky_HP1, Crunky_HP2, Crunky_HP3, Mouse, MouseBlockEnd, Weed, RescueFriend,
           Crow, MagicalCrow, PastryBag, Ribbon, DiggingBlock, Digging_HP1, Digging_HP2, Digging_HP3,
           Digging_HP1_Collect, Digging_HP2_Collect, Digging_HP3_Collect, Digging_HP1_Bomb1, Digging_HP2_Bomb1,
           Digging_HP3_Bomb1, Digging_HP1_Bomb2, Digging_HP2_Bomb2, Digging_HP3_Bomb2, Digging_HP1_Bomb3,
           Digging_HP2_Bomb3, Digging_HP3_Bomb3, GreenSlime, GreenSlimeChild, DiggingBlank, MilkCarton, Pocket, Yarn,
           Digging_HP1_Treasure_G1, Digging_HP2_Treasure_G1, Digging_HP3_Treasure_G1, Digging_HP1_Treasure_G2,
           Digging_HP2_Treasure_G2, Digging_HP3_Treasure_G2, Digging_HP1_Treasure_G3, Digging_HP2_Treasure_G3,
           Digging_HP3_Treasure_G3, SpriteDrink_1_HP1, SpriteDrink_1_HP2, SpriteDrink_1_HP3, SpriteDrink_2_HP1,
           SpriteDrink_2_HP2, SpriteDrink_2_HP3, SpriteDrink_3_HP1, SpriteDrink_3_HP2, SpriteDrink_3_HP3,
           SpriteDrink_4_HP1, SpriteDrink_4_HP2, SpriteDrink_4_HP3, SpriteDrink_5_HP1, SpriteDrink_5_HP2,
           SpriteDrink_5_HP3, SpriteDrink_6_HP1, SpriteDrink_6_HP2, SpriteDrink_6_HP3, NumberChocolate,
           NumberChocolate_1, NumberChocolate_2, NumberChocolate_3, NumberChocolate_4, NumberChocolate_5,
           NumberChocolate_6);

// The kind that comes `steps` after `first` in its family.
constexpr IBlockType BlockAfter(IBlockType first, int steps) { return static_cast<IBlockType>(ToInt(first) + steps); }

// Both ends belong to the range. Families that stand side by side can be tested as one:
// SpriteDrink_1_HP1 to SpriteDrink_6_HP3 covers all six drinks at each HP.
constexpr bool IsBlockBetween(IBlockType type, IBlockType first, IBlockType last) {
  return type >= first && type <= last;
}

}  // namespace plosk
