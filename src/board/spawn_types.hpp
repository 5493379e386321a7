/*
 * Lists the kinds of object that the three pools can spawn, and gives the arithmetic for moving
 * within a family of kinds. The order of members is part of the contract: the name tables in
 * spawn_strings.cpp use the values as positions, and coloured families run red, orange, yellow,
 * green, blue, purple without gaps. A new member may therefore stand between families or at the
 * end, but not inside one. The names matter as well, since a kind without a row in its table is
 * looked up under its enum name.
 */
#pragma once

#include "engine/core/named_enum.hpp"

namespace plosk {

// What the pool "Blocks" holds.
PLOSK_ENUM(SpawnStringBlockType, SimpleBlockRed, SimpleBlockOrange, SimpleBlockYellow, SimpleBlockGreen,
           SimpleBlockBlue, SimpleBlockPurple, BombRed, BombOrange, BombYellow, BombGreen, BombBlue, BombPurple,
           HBombRed, HBombOrange, HBombYellow, HBombGreen, HBombBlue, HBombPurple, VBombRed, VBombOrange, VBombYellow,
           VBombGreen, VBombBlue, VBombPurple, RainbowBomb, RainbowBombUse, SmallCandy, BringDownObjectHat,
           BringDownObjectBag, BringDownObjectShoes, SimpleSimpleMixEffect, HVBombMixEffect, SimpleHBombMixEffect,
           SimpleVBombMixEffect, RainbowChipMixEffect, RainbowRainbowMixEffect, RainbowSimpleMixEffect,
           RainbowHBombMixEffect, RainbowVBombMixEffect, LargeCandyMixEffect, SmallCandyMixEffect,
           SmallCandyHVBombMixEffect, SmallCandySimpleBombMixEffect, SmallCandyRainbowBombMixEffect,
           CandyAfterMixEffectBomb, CandyAfterMixEffectHVBomb, PlusMoveChipRed, PlusMoveChipOrange, PlusMoveChipYellow,
           PlusMoveChipGreen, PlusMoveChipBlue, PlusMoveChipPurple, BombMakeRed, BombMakeOrange, BombMakeYellow,
           BombMakeGreen, BombMakeBlue, BombMakePurple, HBombMakeRed, HBombMakeOrange, HBombMakeYellow, HBombMakeGreen,
           HBombMakeBlue, HBombMakePurple, VBombMakeRed, VBombMakeOrange, VBombMakeYellow, VBombMakeGreen,
           VBombMakeBlue, VBombMakePurple, SmallCandyMake, RainbowBombMake, LargeCandyMake, RainbowRainbowMixMake,
           SmallCandyRolling, LargeCandyRolling, CandyBombRed, CandyBombOrange, CandyBombYellow, CandyBombGreen,
           CandyBombBlue, CandyBombPurple, OreoCracker, NumberChocolate);

// What the pool "GameEffect" holds.
PLOSK_ENUM(SpawnStringEffectType, SimpleChipCrushRed, SimpleChipCrushOrange, SimpleChipCrushYellow,
           SimpleChipCrushGreen, SimpleChipCrushBlue, SimpleChipCrushPurple, BombCrushRed, BombCrushOrange,
           BombCrushYellow, BombCrushGreen, BombCrushBlue, BombCrushPurple, HBombCrushRed, HBombCrushOrange,
           HBombCrushYellow, HBombCrushGreen, HBombCrushBlue, HBombCrushPurple, VBombCrushRed, VBombCrushOrange,
           VBombCrushYellow, VBombCrushGreen, VBombCrushBlue, VBombCrushPurple, RainbowThrow, BombBombMixCrush,
           HBombBombMixCrush, VBombBombMixCrush, HVBombMixCrush, RainbowRainbowMixRemove, CandyCrush, LargeCandyCrush,
           JamShootRed, JamShootOrange, JamShootYellow, JamShootGreen, JamShootBlue, JamShootPurple, JamSpreadRed,
           JamSpreadOrange, JamSpreadYellow, JamSpreadGreen, JamSpreadBlue, JamSpreadPurple, SmallCandyHVMixMakeRed,
           SmallCandyHVMixMakeOrange, SmallCandyHVMixMakeYellow, SmallCandyHVMixMakeGreen, SmallCandyHVMixMakeBlue,
           SmallCandyHVMixMakePurple, SmallCandyHVMixRemoveRed, SmallCandyHVMixRemoveOrange,
           SmallCandyHVMixRemoveYellow, SmallCandyHVMixRemoveGreen, SmallCandyHVMixRemoveBlue,
           SmallCandyHVMixRemovePurple, SmallCandyHVMixLineRed, SmallCandyHVMixLineOrange, SmallCandyHVMixLineYellow,
           SmallCandyHVMixLineGreen, SmallCandyHVMixLineBlue, SmallCandyHVMixLinePurple, SmallCandyBombMixMakeRed,
           SmallCandyBombMixMakeOrange, SmallCandyBombMixMakeYellow, SmallCandyBombMixMakeGreen,
           SmallCandyBombMixMakeBlue, SmallCandyBombMixMakePurple, SmallCandyBombMixRemoveRed,
           SmallCandyBombMixRemoveOrange, SmallCandyBombMixRemoveYellow, SmallCandyBombMixRemoveGreen,
           SmallCandyBombMixRemoveBlue, SmallCandyBombMixRemovePurple, SmallCandyBombMixLineRed,
           SmallCandyBombMixLineOrange, SmallCandyBombMixLineYellow, SmallCandyBombMixLineGreen,
           SmallCandyBombMixLineBlue, SmallCandyBombMixLinePurple, ScoreEffect, BringDownEffectLight,
           BringDownEffectSwallowHat, BringDownEffectSwallowBag, BringDownEffectSwallowShoes, BringDownEffectTrail,
           BringDownUIEffectDecrease, RescueFriendCrush, RescueFriendCollect, FillingSweetMilk,
           FillingSweetMilkDiagonal, CandyCollectTailRed, CandyCollectTailOrange, CandyCollectTailYellow,
           CandyCollectTailGreen, CandyCollectTailBlue, CandyCollectTailPurple, CandyCollectTailBlockRed,
           CandyCollectTailBlockOrange, CandyCollectTailBlockYellow, CandyCollectTailBlockGreen,
           CandyCollectTailBlockBlue, CandyCollectTailBlockPurple, CollectMakeCandyBlock, CollectMakeRainbowBlock,
           TextEffect5Move, TextEffectShuffle, TextEffectSweetParty, JellyLayerMake, PastryBagAction, PastryBagDamaged,
           PastryBagCrushed, ThrowingChocolateDrop, ChocolateJailMake, ChameleonChipIdle, ChameleonChipAction,
           CollectBonusReward, RemoveRibbonHV, RemoveRibbonCorner, RemoveRibbonCornerReverse, RemoveRibbonEdge,
           RemoveRibbonStart, RemoveRibbonEnd, RemoveRibbonRolling, RemoveRibbonRollingEnd, RemoveKnotHP1,
           RemoveKnotHP2, RemoveKnotHP3, RemoveClothButtonHP1, RemoveClothButtonHP2, RemoveClothButtonHP3,
           RemoveClothButtonHP2Finish, RemoveClothButtonHP3Finish, RemoveYarn, SuccessBuyMove, SuccessBuyMagicHammer,
           SuccessBuyCandyCrane, SuccessBuyCandyPack, SuccessBuyLife, SuccessBuyBoosterHBomb, SuccessBuyBoosterVBomb,
           TextEffectAddStuffs, UIEffectAddMove, DecreaseOneLife, RainbowIdleAnimation, PastryBagStunStart,
           PastryBagStunLoop, PastryBagStunEnd, TextEffectItemShuffle, TextEffectItemShuffle2, TextEffectItemShuffle3,
           GetOCCToken, GreenSlimeParentBreed, GreenSlimePop, GreenSlimeBreedingStartT, GreenSlimeBreedingStartB,
           GreenSlimeBreedingStartR, GreenSlimeBreedingStartL, GreenSlimeBreedingEndT, GreenSlimeBreedingEndB,
           GreenSlimeBreedingEndR, GreenSlimeBreedingEndL, GreenSlimeParentDeathStart, GreenSlimeParentDeathLoop,
           GreenSlimeParentStunStart, GreenSlimeParentStunLoop, GreenSlimeParentStunEnd, PocketCollectFinish,
           PocketGoalInTop, PocketGoalInBottom, PocketGoalInRight, PocketGoalInLeft);

// What the pool "GamePlaying" holds.
PLOSK_ENUM(SpawnStringGamePlayingType, MovableBoardEffect, BossCursorAppear, BossCursor, BossAttack, CrowMove,
           CrowBeAttacked, CrowRemove, MagicalCrowMove, MagicalCrowBeAttacked, MagicalCrowRemove, MagicalCrowAttack,
           MagicalCrowAttackedBlock, EffectDiggingCollect, EffectDiggingCollectTreasureG1,
           EffectDiggingCollectTreasureG2, EffectDiggingCollectTreasureG3, PocketCollect);

// A later member of a family, most often the one of a colour: KindAfter(BombRed, 3) is BombGreen.
template <class Kind>
constexpr Kind KindAfter(Kind first, int steps) {
  // Plain addition on the value, with no check that the result is still in the family. HBombRed is
  // 12, so 5 steps give 17, HBombPurple, while 6 steps give VBombRed without any error. Families
  // differ in length: BringDownObjectHat allows only 0 to 2. Zero steps return `first`, and a
  // negative count walks back, so one step back from BombRed is SimpleBlockPurple. The caller has
  // to keep the steps in range; a value outside the whole enum is noticed only when the name table
  // looks it up and throws.
  return static_cast<Kind>(ToInt(first) + steps);
}

}  // namespace plosk
