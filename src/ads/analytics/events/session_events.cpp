/*
 * Builds analytics events about sessions, time spent, opened push messages and the age gate, and
 * passes each to SendAppEvent. A sender puts the values it works out itself under .own and names
 * the shared parameters it wants in .common. Time spent and push events also depend on m_TempBox,
 * which keeps the start of the current time span and the way a push opened the session between
 * calls.
 */
#include "ads/analytics/events/catalogue.hpp"
#include "engine/core/strings.hpp"

namespace plosk {

namespace {

// Ads a day when positive, days an ad when negative.
int AdsLoyalty(int days, int ads) {
  // This and the next check keep the divisions below from dividing by zero. No days gives 0
  // whatever the ad count, and a player with days but no ads gets the fixed -1000 instead of a
  // ratio.
  if (days == 0) return 0;
  if (ads == 0) return -1000;
  // Whole-number division drops the remainder: 25 ads in 10 days give 2, and 10 ads in 25 days
  // give -2. Equal counts take the second branch and give -1, so positive inputs never produce 0.
  return ads > days ? ads / days : -(days / ads);
}

// Both age gate events start from here, so they carry the same shared parameters; the response
// then adds the age through With.
AppEvent AgeGateEvent(std::string name) {
  return {.name = std::move(name),
          .common = {DEVICE_MODEL, DID_PLAYER_EVER_PAY, IS_FIRST_SESSION, PLAYER_LEVEL_HIGHEST_PLAYABLE, OS_VERSION,
                     PLATFORM}};
}

}  // namespace

void AppEventManager::SendAppEventDailyPlayerStatus() {
  // The coin balance at the moment of the call becomes the value to sum, so call this before
  // anything that day changes the coins if the opening balance is wanted.
  SendAppEvent(
      {.name = "DAILY_PLAYER_STATUS_M_2",
       .valueToSum = PlayerDataManager::Instance().Coin,
       .common = {PLAYER_COIN_BALANCE_BEFORE_EVENT, PLATFORM, PLAYER_TOTAL_SPENT_IN_DOLLAR, PLAYER_TOTAL_PURCHASE_COUNT,
                  PLAYER_AVERAGE_PRICE_PER_PURCHASE, PLAYER_DAYS_SINCE_LAST_PURCHASE, PLAYER_DAYS_SINCE_INSTALL,
                  PLAYER_LEVEL_HIGHEST_PLAYABLE, PLAYER_DATE_OF_INSTALL, DID_PLAYER_EVER_PAY,
                  PLAYER_ITEM_REMAINS_MAGICHAMMER, PLAYER_ITEM_REMAINS_CANDYBOMB, PLAYER_NUMBER_OF_GAME_FRIENDS,
                  PLAYER_DAYS_SINCE_LAST_SESSION_END, PLAYER_RESOURCE_REMAINS_WATER,
                  PLAYER_RESOURCE_REMAINS_STARCANDY}});
}

void AppEventManager::SendAppEventPlayerSessionStart(int durationHour, SessionStartedAs sessionStartedAs) {
  // Stays first: the ad count and the event's other values are read only after this check has run.
  CheckCheater();
  // Read once, so the reported count and the loyalty figure rest on the same number. With 30 ads
  // and a duration of 10, the event carries 30 and 3.
  const int ads = PlayerDataManager::Instance().adsCount;
  SendAppEvent({.name = "PLAYER_SESSION_START_M",
                .own = {{"IS_PUSH_ALLOWED", "N/A"},
                        {"PLAYER_HOURS_SINCE_LAST_SESSION_END", durationHour},
                        {"SESSION_STARTED_AS", Label(sessionStartedAs)},
                        {"PLAYER_TOTAL_ADS_COUNT", ads},
                        {"ADS_LOYALTY", AdsLoyalty(GetDurationAfterAccountCreated(), ads)}},
                .common = {PLATFORM, OS_VERSION, DEVICE_MODEL, SCREEN_RESOLUTION, PLAYER_TOTAL_SPENT_IN_DOLLAR,
                           PLAYER_TOTAL_PURCHASE_COUNT, PLAYER_DAYS_SINCE_INSTALL, PLAYER_DAYS_SINCE_LAST_PURCHASE,
                           PLAYER_DAYS_SINCE_LAST_LOGIN, PLAYER_LEVEL_HIGHEST_PLAYABLE, IS_FIRST_SESSION,
                           DID_PLAYER_EVER_PAY, TIME_STAMP_DAY, TIME_STAMP_TIME_IN_A_DAY}});
}

void AppEventManager::SendAppEventPlayerADSource() {
  SendAppEvent({.name = "SEGMENT_UA_SOURCE_M",
                .common = {IS_ORGANIC_PRESUMABLY, AD_NETWORK, AD_CAMPAIGN_NAME, PLATFORM, PLAYER_DATE_OF_INSTALL,
                           DID_PLAYER_EVER_PAY}});
}

void AppEventManager::SendAppEventTimeSpent(SceneType sceneTypeWhere, int gid) {
  // Any longer, and the player was probably away.
  constexpr int kLongestSpan = 599;
  const DateTime now = Clock().Now();
  // The start moves to now before the range check, so a dropped span is not counted again later.
  // With a start at second 100, a call at 800 finds 700 and sends nothing, and a call at 830 then
  // reports 30.
  const auto seconds = static_cast<int64_t>(TotalSeconds(now - std::exchange(m_TempBox.dateTimeSpendStart, now)));
  // A clock that was set back can make the span negative. The cast has already cut the fraction,
  // so 599.9 seconds still pass as 599, while 600 are dropped. A span of 0 is sent.
  if (seconds < 0 || seconds > kLongestSpan) return;
  SendAppEvent(
      {.name = "TIME_SPENT_M_2",
       .valueToSum = seconds,
       .own = {{"TIME_SPENT_IN_SECOND", static_cast<int>(seconds)}, {"WHERE", GetWhereSceneType(sceneTypeWhere)}},
       .gid = gid,
       .level = {LEVEL_NUMBER, LEVEL_PLAY_TYPE},
       .common = {ORIENTATION, DID_PLAYER_EVER_PAY, PLAYER_DAYS_SINCE_INSTALL, PLAYER_DAYS_SINCE_LAST_PURCHASE,
                  PLAYER_DAYS_SINCE_LAST_LOGIN, PLATFORM}});
}

void AppEventManager::SendAppEventPushRemoteNoti(const std::string& pushId, const std::string& title,
                                                 const std::string& message,
                                                 const std::map<std::string, std::string>& dict) {
  AppEvent event{.name = "PUSH_NOTI_GLOBAL_OPENED_M",
                 .own = {{"PUSH_ID", pushId.empty() ? "N/A" : pushId},
                         {"PUSH_TITLE", title},
                         {"PUSH_MESSAGE", message},
                         {"SESSION_STARTED_AS", Label(m_TempBox.remotePushAs)}},
                 .common = {PLAYER_DAYS_SINCE_INSTALL, TIME_STAMP_DAY, TIME_STAMP_TIME_IN_A_DAY, PLATFORM,
                            PLAYER_HOURS_SINCE_LAST_SESSION_END, PLAYER_DAYS_SINCE_LAST_SESSION_END}};
  // The prefix keeps the message's own keys apart from the fixed ones above: "id" becomes
  // PUSH_JSON_PARAM_ID. Keys that differ only in case end up as one entry, and the later in the
  // map's order wins.
  for (const auto& [key, text] : dict) event.own["PUSH_JSON_PARAM_" + ToUpper(key)] = text;
  // Progress and spending go along only when the push resumed the game; for other kinds of start
  // these parameters are absent from the event.
  if (m_TempBox.remotePushAs == SessionStartedAs::Resumed) {
    event.common.insert(event.common.end(),
                        {PLAYER_LEVEL_HIGHEST_PLAYABLE, DID_PLAYER_EVER_PAY, PLAYER_TOTAL_SPENT_IN_DOLLAR,
                         PLAYER_TOTAL_PURCHASE_COUNT, PLAYER_DAYS_SINCE_LAST_PURCHASE});
  }
  SendAppEvent(event);
}

void AppEventManager::SendAppEventGetPermissionPublish(GetPermissionActionType actionType) {
  // An impression counts 1 and any other action -1, so the sum is impressions less other actions:
  // 10 impressions and 4 others give 6.
  SendAppEvent({.name = "FB_API_POPUP_POSTING_M",
                .valueToSum = actionType == GetPermissionActionType::Impression ? 1 : -1,
                .own = {{"ACTION_TYPE", std::string(NameOf(actionType))}},
                .common = {PLAYER_LEVEL_HIGHEST_PLAYABLE, DID_PLAYER_EVER_PAY, PLAYER_DAYS_SINCE_INSTALL,
                           TIME_STAMP_DAY, TIME_STAMP_TIME_IN_A_DAY, SESSION_TIME_IN_SECONDS}});
}

void AppEventManager::SendAppEventAgeGateStart() { SendAppEvent(AgeGateEvent("PLAYER_AGE_GATE_START")); }

void AppEventManager::SendAppEventAgeGateResponse(int age) {
  // The report stops at 100 although the gate accepts ages up to 999: an entered 250 is sent as
  // 100.
  SendAppEvent(AgeGateEvent("PLAYER_AGE").With({{"PLAYER_AGE", std::clamp(age, 0, 100)}}));
}

}  // namespace plosk
