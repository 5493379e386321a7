#pragma once

#include "engine/core/named_enum.hpp"

namespace plosk {

// The number of a popup. Its name is also the name of its template; a type without a template cannot be opened.
PLOSK_ENUM(PopupType, PopupNone = -1, PopupCommonYesNo, PopupCommonInfo, PopupCommonAlarm, PopupGameStart,
           PopupInviteFriends, PopupGameMessageStart, PopupInAppPurchaseFailed, PopupGameOver, PopupGameQuit,
           PopupTutorial, PopupShopLife, PopupShopCoin, PopupInGameItemStore, PopupFriendPermission, PopupUpdate,
           PopupUpdateForce, PopupConnectionLost, PopupComingSoon, PopupAppQuit, PopupRequest, PopupEventDailyReward,
           PopupSetting, PopupDebugRevisionLog, PopupBonusLevel, PopupEventSpecificLevelBonus, PopupRating,
           PopupRecvGetHelp, PopupGetHelpFail, PopupBonusLevelClear, PopupOneCoinChallengeEntrance,
           PopupOneCoinChallengeStart, PopupOneCoinChallengeFail, PopupOneCoinChallengeExit, PopupInductFacebookLogin,
           PopupStarterPack, PopupTutorialBlockerMessage, PopupCohortSale, PopupAskFBLoginByGetHelp,
           PopupStoryTellingMessage, PopupRatingReward, PopupEventDailySpinReward, PopupRewardItems,
           PopupGameOverCollectInfo, PopupInviteAddressBookFriends, PopupVideoLife, PopupVororuvCrossPromotion,
           PopupConnectionLostRetry, PopupVideoCoin, PopupMaintenance, PopupBonusLevelStart, PopupGetWaterByTime,
           PopupVideoPackage, PopupLuckyLetter, PopupTreeList, PopupOneCoinChallengeReward,
           PopupOneCoinChallengeCaution, PopupFortuneCookie, PopupVideoOneCoin, PopupVideoHelp, PopupGacha,
           PopupEventStepSpinReward, PopupDailyBonusLevelReward, PopupDailyBonusLevelStart,
           PopupDailyBonusLevelSeeYouAgain, PopupUpdateNews, PopupShopLife2, PopupBoosterPack, PopupBuyBack,
           PopupDailyBonusLevelGameMessageStart, PopupCSReward, PopupSecretSale, PopupBoosterPack2, PopupCoinShop2,
           PopupCoinDoubleShop, PopupLeagueRanking, PopupAppQuitCrossPromotion, PopupLeagueStart, PopupLeagueInfo,
           PopupRewardLeague, PopupLeagueTutorial, PopupQuestList, PopupQuestReward, PopupQuestTip,
           PopupCoinSpinTutorial, PopupCoinSaleShop, PopupCoinSale, PopupQuestReset, PopupLiteTutorial,
           PopupLiteDailyBonusReward, PopupBoosterPackCandyPack, PopupBoosterPackHammer, PopupBoosterPackHBomb,
           PopupBoosterPackVBomb, PopupBoosterPackCandyPack2, PopupPeriodEventChristmasPack, PopupBonusLevelClearReward,
           PopupGameClearNew, PopupPiggyBank, PopupSeansonSpinEventBlackFriday, PopupSeansonSpinEventChristmas,
           PopupBoosterChristmasPack1, PopupBoosterChristmasPack2, PopupBoosterValentinePack1,
           PopupBoosterValentinePack2, PopupPeriodEventValentinePack, PopupSeansonSpinEventValentine, PopupNoAdsPack,
           PopupBlockFestivalVote, PopupBoosterPackCoin9, PopupSpecialOffer_1, PopupSpecialOffer_2, PopupSpecialOffer_3,
           PopupCommonCustom, PopupPartyTimeAlert, PopupSlotGame, PopupSlotSale, PopupSaintPatrick, PopupSaintSale,
           Max);

}  // namespace plosk
