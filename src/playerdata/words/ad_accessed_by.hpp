#pragma once

#include "engine/core/named_enum.hpp"

namespace plosk {

// Where an ad was offered. Analytics makes its labels from these names.
PLOSK_ENUM(AdAccessedBy, Life_Icon_from_Lobby, No_more_life_Popup, No_more_life_Automatic_Popup,
           BounsLevelBall_from_Lobby, BounsLevelBall_Automatic_Popup, Levelball_from_Lobby, GameStart_Automatic_Popup,
           Coin_Store_Popup, Coin_Store_Automatic_Popup, Coin_ADReward_Popup, AD_Booster_Icon_from_Ingame,
           AD_Package_Popup, AlienMessage, OneCoin_RewardAD_Retry_popup, AD_Help_Popup, Level_Result_Popup,
           LevelReward_Popup, Guest_GameStartPopup_RankingUI, LifeMessage, StepSpinPopup, StepSpinTutorialPopup,
           Level_Clear_Click_Next_Button, Game_Continue, Game_Start_HV_Booster, Game_Retry, Game_Exit, Game_Start,
           Game_Fail, Game_Clear, DailySpin, DailyFreeCoin, PreMoveBooster, First_Session_Game_Start, RewardBox,
           Spin_AdFreeReward, Bonus_Coin, Game_Start_Popup, Etc);

// What a rewarded ad paid.
PLOSK_ENUM(AdRewardType, Life, MessageLife, BonusLevelKey, Coin, ViralTime, OneCoin, Help, Star, SpecificTime,
           PlayWithItem, PreBooster, Package, GuestBonus, Spin, StartMove3);

}  // namespace plosk
