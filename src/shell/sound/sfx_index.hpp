#pragma once

#include "engine/core/named_enum.hpp"

namespace plosk {

// Every effect that the game can ask for. Those without a clip in SoundSFX are silent.
PLOSK_ENUM(SFXIndex, Combo_1, Combo_2, Combo_3, Combo_4, Combo_5, Combo_6, Combo_7, Combo_8, Combo_9, Combo_10, Shuffle,
           TextDepth, SlidePopupShow, SlidePopupHide, ZoomPopupShow, ZoomPopupHide, GameClearPopupStar1,
           GameClearPopupStar2, GameClearPopupStar3, GameClearPopupScoreCountEnd, GameClearPopupScoreCountLoop,
           GameBoardRotate, GameBoardMove, BlockRemove, BlockDrop, BlockMismatch, SweetFestivalFireworks, GameFailPopup,
           GameItemButtonClickHammer, GameItemButtonClickCrane, GameItemButtonClickCandyBomb, GameItemUseHammer,
           GameItemUseCandyBomb, GameItemUseCraneCatchBlock, GameItemUseCraneMoveLoop, GameItemUseCraneDropBlock,
           RescueBlockRemove, GingerManRemove, JamFilling, JamThrowing, JamDrop, Fusion, HVBombRemoveRand1of2,
           HVBombRemoveRand2of2, RainbowBombDamagedBlock, RainbowBombThrowEffect, RainbowBombEnd, RainbowBombLoop,
           RainbowBombStart, CandyBombStart, CandyBombRemove, CandyBombRollingLoop, CandyBombCandyBombMixRollingEnd,
           CandyBombCandyBombMixRollingLoop, SimpleBombRemove, SimpleSimpleBombMix, HVBombSimpleBombMix, HVBombMix,
           RainbowRainbowBombMix, ClickBlock, BlockSwap, MakeDailyRewardBuffItem, Collect, CollectFly, CollectGet,
           ChocolateJailRemove, CrackerRemove, CrowMove, CrowBoomBlock, CrowFly, CrowFlyShort, CrowHit, JellyMake,
           ChameleonChangeColor, PastryBagAction, PastryBagChocolateJailCreate, PastryBagStun, RibbonCut, RibbonEnd,
           RibbonRoll, ClothButtonBreak, ClothButtonBreakFinal, YarnBreak, DigBlock, DigLastBlock, Dig5Move, DigLine,
           GreenSlimeParentHit, GreenSlimeMake, GreenSlimeRemove, GreenSlimeParentStun, GreenSlimeParentBreed,
           PocketballGoalIn, PocketballReachedTarget, SweetFestivalStart, SweetFestivalLoop, SweetFestivalEnd,
           GameStartGoalTargetNormal, GameStartGoalTargetTumbleVale, GameStartGoalTargetBringDown,
           GameStartGoalTargetGingerman, GameStartGoalTargetVS, GameStartGoalTargetBonus, GameStartGoalTargetJelly,
           GameStartGoalTargetDigging, HardLevelEnd, ButtonClick, PopupShowAfterClick, PopupHideAfterClick,
           NewLevelOpen, HardLevelPopupOpen, BonusLevelOpen, SpecificLevelArrive, GetCoinStart, GetCoinEnd, GetCoin,
           GetLifeStart, GetLifeEnd, GetLife, BuyBooster, IncreaseBooster, MarioEffectZoomIn1, MarioEffectZoomIn2,
           PopupOpenEffectHigh, PopupOpenEffectMid, PopupOpenEffectLow, PopupOpenEffectSlide, DailyBonusGet,
           DailyBonusOpen, Scroll, DecreaseLifeEffect, SpecificLevelBonus, RandomBoxReward, RandomBoxOpenRestBox,
           RandomBoxPopupOpen, MascotYawn, MascotStartSleep, MascotWakeUp, MascotTutorial_1, MascotTutorial_2,
           MascotAppear, MascotExit, MascotFail, MascotHi, MascotCry, MascotClap, MascotRemain5Move, MascotYes,
           WitchYawn, WitchHahaha, WitchAttack, WitchFail, WitchMove, WitchDamaged, SystemDelicious, SystemYummy,
           SystemMascotsTurn, SystemWitchsTurn, WaterSeed, ExplosionTree, DropSeed, GrowTree, GrowTreeFinal, DigGround,
           GetCandyLoop, GetCandyEnd, MakeCandy, CandyArrow, NeedMoreStar, Alien, Alien_2, FortuneCookie,
           OpenChainLetter, OCCFinalPopupGingle, GetToken, OCCLevelClearEffect, OCCLevelFailEffect, LeagueUp,
           LeagueDown, CookieFly, CookieGet, BoosterRocket, SlotGameStart, SlotGameReelStop, SlotGameReward,
           SlotGameLuckySlot);

}  // namespace plosk
