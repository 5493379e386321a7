#pragma once

#include "engine/core/named_enum.hpp"

namespace plosk {

// How a level is played. TumbleVale is the road goal.
PLOSK_ENUM(GoalTarget, NotAssign = -1, Score, BringDown, TumbleVale, RescueVS, RescueMouse, RescueGingerMan,
           BonusRoulette, BonusScore, Jelly, Digging, CollectCracker);

// The things that a level can ask the player to collect.
PLOSK_ENUM(CollectBlockType, Null = -1, NormalRed, NormalOrange, NormalYellow, NormalGreen, NormalBlue, NormalPurple,
           RescueGingerMan, BringDown, RockCandy, Crow, RescueFriend, Crunky, ChocolateJail, Jelly, Chameleon,
           PastryBag, MagicalCrow, MakeSimpleBomb, MakeHBomb, MakeVBomb, MakeCandyChip, MakeRainbowChip, DiggingCandy,
           TumbleValeConnect, DiggingTreasure_G3, DiggingTreasure_G2, DiggingTreasure_G1, OreoCracker, CarbonatedDrink,
           PocketCandy, NumberChocolate, Max);

// Whether the goal's objects enter at marked cells and leave at others.
constexpr bool BringsObjectsDown(GoalTarget goal) {
  return goal == GoalTarget::BringDown || goal == GoalTarget::CollectCracker;
}

}  // namespace plosk
