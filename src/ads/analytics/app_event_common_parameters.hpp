#pragma once

#include <string>
#include <vector>

#include "platform/app_event_parameters.hpp"
#include "playerdata/app_event_days.hpp"
#include "playerdata/words/booster_type.hpp"
#include "playerdata/words/purchase_labels.hpp"

namespace plosk {

enum class SceneType : int;
enum class ServerItemIndex : int;

// The keys that many events share. Each is sent under its name.
PLOSK_ENUM(ParamType, TIME_STAMP_DAY, TIME_STAMP_TIME_IN_A_DAY, PLATFORM, PLAYER_UID, PLAYER_LOGGED_IN_AS,
           PLAYER_LIFE_REMAINS, PLAYER_ITEM_REMAINS_MAGICHAMMER, PLAYER_ITEM_REMAINS_CANDYCRANE,
           PLAYER_ITEM_REMAINS_CANDYBOMB, PLAYER_TOTAL_SPENT_IN_DOLLAR, PLAYER_TOTAL_PURCHASE_COUNT,
           PLAYER_AVERAGE_PRICE_PER_PURCHASE, PLAYER_DAYS_SINCE_INSTALL, PLAYER_DAYS_SINCE_LAST_PURCHASE,
           PLAYER_DAYS_SINCE_LAST_LOGIN, PLAYER_DATE_OF_INSTALL, PLAYER_LEVEL_HIGHEST_PLAYABLE,
           PLAYER_STAGE_HIGHEST_PLAYABLE, PLAYER_NUMBER_OF_GAME_FRIENDS, DID_PLAYER_EVER_PAY, IS_FIRST_SESSION,
           SESSION_TIME_IN_SECONDS, SESSION_COUNT_PLAY, SESSION_COUNT_CLEAR, SESSION_COUNT_FAIL, SESSION_SPENT_COIN,
           SESSION_SPENT_INGAME_ITEMS, BUFFS_APPLIED, ORIENTATION, NEEDED_COINS_FOR_WHAT, WHERE, OS_VERSION,
           DEVICE_MODEL, SCREEN_RESOLUTION, PLAYER_HOURS_SINCE_LAST_SESSION_END, PLAYER_DAYS_SINCE_LAST_SESSION_END,
           VERSION_MOBILE_CLIENT, AVERAGE_STARS_EARNED, PREVIOUSLY_CLEARED_COUNT, PREVIOUSLY_FAIL_COUNT,
           IS_ORGANIC_PRESUMABLY, AD_NETWORK, AD_CAMPAIGN_NAME, PLAYER_COIN_BALANCE_BEFORE_EVENT,
           PLAYER_WATER_REMAINS_BEFORE_EVENT, PLAYER_STARCANDY_REMAINS_BEFORE_EVNET, PLAYER_RESOURCE_REMAINS_WATER,
           PLAYER_RESOURCE_REMAINS_STARCANDY, DYNAMIC_BALANCING, NUMBER_OF_ITEMS_USED, SESSION_TIME_IN_MINUTES,
           DEVICE_ID);

// The shared keys that depend on a level number.
PLOSK_ENUM(ParamTypeIncGID, STAGE_NUMBER, LEVEL_NUMBER, STAGE_NUMBER_LAST_PLAYED, LEVEL_NUMBER_LAST_PLAYED,
           LEVEL_GAME_MODE, LEVEL_PLAY_TYPE, IS_FIRST_CLEAR, IS_THIS_LEVEL_EVER_CLEARED);

// The values of the shared keys and the labels under which things are reported. The game's ways of counting days,
// in the same namespace, are in playerdata/app_event_days.hpp.
namespace AppEventCommonParameters {

// A key that this game has no value for is not written.
void SetParam(AppEventParameters& dicParam, ParamType paramType);
void SetParamIncGID(AppEventParameters& dicParam, ParamTypeIncGID paramType, int gid);
void SetCommonParamList(AppEventParameters& dicParam, const std::vector<ParamType>& paramList,
                        const std::vector<ParamTypeIncGID>& paramGidList, int gid);

// --- Labels (app_event_labels.cpp)

std::string GetPlatformName();
std::string GetWhereSceneType(SceneType sceneType);
std::string GetCoinNeedForWhatString(CoinCategory byWhere);
std::string GetCoinCategroyString(CoinCategory byWhere);
std::string GetBoosterName(BoosterType boosterType);
std::string GetServerItemRewardType(ServerItemIndex itemIndex, bool forStepSpin);
std::string GerServerItemNameForAppEvent(ServerItemIndex itemIndex);
std::string GetServerItemRewardTypeSpecific(ServerItemIndex itemIndex, int rewardCount);
inline std::string GetYesOrNo(bool value) { return value ? "YES" : "NO"; }

}  // namespace AppEventCommonParameters

}  // namespace plosk
