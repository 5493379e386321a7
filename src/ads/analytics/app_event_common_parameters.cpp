/*
 * Turns shared parameter keys into values read from the live game state and writes each into the
 * event's map under its enumerator's name. SetCommonParamList walks the two key lists and hands
 * each key to SetParam or SetParamIncGID, which ask the matching ValueOf; an empty optional leaves
 * the map untouched. Nothing is cached here, so a value is the one that holds at the moment of the
 * call, and a sender that wants the state before a change must send before making it.
 */
#include "ads/analytics/app_event_common_parameters.hpp"

#include "ads/analytics/app_event_manager.hpp"
#include "board/records/map_data.hpp"
#include "engine/core/strings.hpp"
#include "engine/drawing/screen.hpp"
#include "engine/services/preferences.hpp"
#include "engine/services/wall_clock.hpp"
#include "platform/device_info.hpp"
#include "platform/platform.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/settings/global_setting.hpp"

namespace plosk::AppEventCommonParameters {
namespace {

// Sent in place of a count of days or hours.
constexpr int kNever = -1;
// Both codes mark a stored time that lies after the present, as when the device clock was set
// back. They differ from kNever so that reports can tell a wrong clock from a missing date.
constexpr int kHoursInFuture = -100;
constexpr int kDaysInFuture = -101;

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

// On the last level the result goes one past it, because a level counts as cleared only when it is
// below this value. If MAX_LEVEL were 500, a player at 500 would get 501, and level 500 could then
// read as cleared.
int HighestPlayableLevel() {
  const int level = Player().CurrentLevelNo;
  return level == ServerDataTable::MAX_LEVEL ? level + 1 : level;
}

// Rounded up to tens.
int SessionSeconds() {
  const int seconds =
      static_cast<int>(Clock().UtcNow().UnixSeconds()) - AppEventManager::Instance().startTimeAfterLogin;
  // Dividing by 10.0 keeps the fraction that the rounding needs: 41 seconds give 4.1, then 5, then
  // 50, while 40 stays 40.
  return static_cast<int>(std::ceil(seconds / 10.0)) * 10;
}

AppEventValue AveragePrice() {
  // Guards the division below for players without a purchase.
  if (Player().PayCount < 1) return 0;
  // Rounded to one decimal: 10 dollars over 3 purchases give 33.3 after the scaling, then 33, then
  // 3.3.
  return std::round(Player().PayTotalDollar / static_cast<float>(Player().PayCount) * 10) / 10;
}

int DaysSinceLastLogin() {
  // Tested first, so a login date in the future is reported as such even on a first install.
  if (Player().lastLoginDateTime > Clock().Now()) return kDaysInFuture;
  return Player().IsFirstAppInstall ? kNever : GetDurationLocalDays(Player().lastLoginDateTime);
}

// A profile that counts purchases but holds no date for the last one has no days to give, as an install without
// its date has none; counting from 1970 would report tens of thousands.
int DaysSinceLastPurchase() {
  if (!Player().IsPayUser() || Player().LastPayUnixTimeStamp <= 0) return kNever;
  return GetDurationDays(Player().LastPayUnixTimeStamp);
}

// Empty when the stored text does not parse as a date; both callers then answer kNever.
std::optional<DateTime> LastSessionEnd() { return DateTime::Parse(PlayerDataManager::GetSessionEndDateTimeString()); }

int HoursSinceLastSession() {
  const auto end = LastSessionEnd();
  if (!end) return kNever;
  // The cast drops the fraction towards zero: 90 minutes count as 1 hour, and an end 30 minutes
  // ahead counts as 0. The future code therefore needs an end at least a full hour ahead, whereas
  // DaysSinceLastSession gives its own code for any future end.
  const int hours = static_cast<int>(TotalHours(Clock().Now() - *end));
  return hours < 0 ? kHoursInFuture : hours;
}

int DaysSinceLastSession() {
  const auto end = LastSessionEnd();
  if (!end) return kNever;
  return *end > Clock().Now() ? kDaysInFuture : GetDurationLocalDays(*end);
}

// clang-format off
std::optional<AppEventValue> ValueOf(ParamType type) {
  const AppEventTempBox& box = AppEventManager::m_TempBox;
  const PlayerDataManager& player = Player();
  const DateTime now = Clock().Now();
  const glm::ivec2 pixels = Screen().Pixels();
  switch (type) {
    using enum ParamType;
    case TIME_STAMP_DAY:                      return ToUpper(now.Format("%a"));
    // Integer division cuts the minutes down to the half hour: 14:47 gives 47 / 30 = 1, so "14:30"
    // is sent.
    case TIME_STAMP_TIME_IN_A_DAY:            return fmt::format("{:02}:{:02}", now.Hour(), now.Minute() / 30 * 30);

    case PLATFORM:                            return GetPlatformName();
    case OS_VERSION:                          return Platform::Get<IDeviceInfo>().OperatingSystem();
    case DEVICE_MODEL:                        return Platform::Get<IDeviceInfo>().Model();
    case DEVICE_ID:                           return PlayerDataManager::GetDeviceID();
    // A square screen counts as portrait.
    case ORIENTATION:                         return pixels.y < pixels.x ? "Landscape" : "Portrait";
    case SCREEN_RESOLUTION:                   return fmt::format("{}x{}", pixels.x, pixels.y);
    case VERSION_MOBILE_CLIENT:               return GlobalSetting::ConfigData.AppContentVersion;

    // The balance as it stands now, so it is the one before the event only if the sender runs
    // before the coins change.
    case PLAYER_COIN_BALANCE_BEFORE_EVENT:    return player.Coin;
    case PLAYER_ITEM_REMAINS_MAGICHAMMER:     return player.GetBoosterCount(BoosterType::Hammer);
    case PLAYER_ITEM_REMAINS_CANDYBOMB:       return player.GetBoosterCount(BoosterType::CandyPack);
    case PLAYER_LEVEL_HIGHEST_PLAYABLE:       return HighestPlayableLevel();
    case DID_PLAYER_EVER_PAY:                 return GetYesOrNo(player.IsPayUser());
    case PLAYER_TOTAL_SPENT_IN_DOLLAR:        return player.PayTotalDollar;
    case PLAYER_TOTAL_PURCHASE_COUNT:         return player.PayCount;
    case PLAYER_AVERAGE_PRICE_PER_PURCHASE:   return AveragePrice();
    case PLAYER_DAYS_SINCE_LAST_PURCHASE:     return DaysSinceLastPurchase();
    case PLAYER_DATE_OF_INSTALL:              return DateTime::FromUnixSeconds(Prefs().GetInt("WDate")).Format("%Y%m%d");
    case PLAYER_DAYS_SINCE_INSTALL:           return GetDurationAfterAccountCreated();
    case PLAYER_DAYS_SINCE_LAST_LOGIN:        return DaysSinceLastLogin();
    case PLAYER_HOURS_SINCE_LAST_SESSION_END: return HoursSinceLastSession();
    case PLAYER_DAYS_SINCE_LAST_SESSION_END:  return DaysSinceLastSession();

    case IS_FIRST_SESSION:                    return GetYesOrNo(player.IsFirstSession);
    case SESSION_TIME_IN_SECONDS:             return SessionSeconds();
    // Built on the seconds already rounded up to tens, so the first minute is reached at 51
    // seconds: 51 becomes 60, and 60 / 60 is 1.
    case SESSION_TIME_IN_MINUTES:             return SessionSeconds() / 60;
    case SESSION_COUNT_PLAY:                  return box.sessionGamePlayCount;
    case SESSION_COUNT_CLEAR:                 return box.sessionGameClearCount;
    case SESSION_COUNT_FAIL:                  return box.sessionGameFailCount;
    case SESSION_SPENT_COIN:                  return box.TotalSpentCoin;
    case SESSION_SPENT_INGAME_ITEMS:          return box.TotalSpendInGameItemsCount;
    case PREVIOUSLY_CLEARED_COUNT:            return box.prevGameClearCount;
    case PREVIOUSLY_FAIL_COUNT:               return box.prevGameFailCount;
    case NUMBER_OF_ITEMS_USED:                return static_cast<int>(box.listUsedBoosterOrder.size());
    case NEEDED_COINS_FOR_WHAT:               return GetCoinNeedForWhatString(box.coinCategory);
    case WHERE:                               return GetWhereSceneType(SceneControlManager::Instance().CurrentSceneType);

    // Attribution tells the game nothing, so every install counts as organic.
    case IS_ORGANIC_PRESUMABLY:               return "YES";
    case AD_NETWORK:
    case AD_CAMPAIGN_NAME:                    return "N/A";

    // Columns that the reports share with the maker's other games.
    case DYNAMIC_BALANCING:                   return "NORMAL";
    // These go out as a real 0, unlike the keys that fall to the default below, which are left out
    // of the event altogether.
    case PLAYER_LIFE_REMAINS:
    case PLAYER_NUMBER_OF_GAME_FRIENDS:
    case PLAYER_WATER_REMAINS_BEFORE_EVENT:
    case PLAYER_STARCANDY_REMAINS_BEFORE_EVNET:
    case PLAYER_RESOURCE_REMAINS_WATER:
    case PLAYER_RESOURCE_REMAINS_STARCANDY:   return 0;
    // Keys without a case, such as PLAYER_UID or BUFFS_APPLIED, end here. A key newly added to the
    // enum is silently left out as well until it gets a case.
    default:                                  return std::nullopt;
  }
}

std::optional<AppEventValue> ValueOf(ParamTypeIncGID type, int gid) {
  switch (type) {
    using enum ParamTypeIncGID;
    case LEVEL_NUMBER:
    case LEVEL_NUMBER_LAST_PLAYED:   return gid;
    case LEVEL_GAME_MODE:            return std::string(NameOf(MapData::GetGoalTarget(gid)));
    case LEVEL_PLAY_TYPE:            return AppEventManager::GetLevelPlayType(gid);
    // True only while the level is still the player's highest, so it must be read before
    // CurrentLevelNo advances: clearing 12 at level 12 gives "YES", but once the player stands at
    // 13 it gives "NO".
    case IS_FIRST_CLEAR:             return GetYesOrNo(gid == HighestPlayableLevel());
    // A gid of -1 means that no level is being described. Without this test it would compare as
    // lower than the highest level and read as cleared.
    case IS_THIS_LEVEL_EVER_CLEARED: return gid == -1 ? "N/A" : GetYesOrNo(gid < HighestPlayableLevel());
    default:                         return std::nullopt;
  }
}
// clang-format on

}  // namespace

// A value found here replaces whatever the map already holds under the same name.
void SetParam(AppEventParameters& dicParam, ParamType paramType) {
  if (const auto value = ValueOf(paramType)) dicParam[std::string(NameOf(paramType))] = *value;
}

void SetParamIncGID(AppEventParameters& dicParam, ParamTypeIncGID paramType, int gid) {
  if (const auto value = ValueOf(paramType, gid)) dicParam[std::string(NameOf(paramType))] = *value;
}

// Levels get the same treatment, with gid deciding the value.
void SetCommonParamList(AppEventParameters& dicParam, const std::vector<ParamType>& paramList,
                        const std::vector<ParamTypeIncGID>& paramGidList, int gid) {
  // One gid serves the whole second list, so a single call can describe only one level.
  for (const ParamType type : paramList) SetParam(dicParam, type);
  for (const ParamTypeIncGID type : paramGidList) SetParamIncGID(dicParam, type, gid);
}

}  // namespace plosk::AppEventCommonParameters
