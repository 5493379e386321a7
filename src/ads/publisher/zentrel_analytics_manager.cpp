/*
 * Queues analytics events and delivers them over HTTP one after another. LoadConfig must come
 * first: it reads the config, restores the last run's queue and then runs the callback. A new
 * event is numbered, appended, saved to disk and sent if nothing is under way. Deliver and
 * OnDelivered then hand control to each other until the queue is empty, and an event leaves the
 * front only after a successful response.
 */
#include "ads/publisher/zentrel_analytics_manager.hpp"

#include <limits>

#include "engine/services/http.hpp"
#include "engine/services/preferences.hpp"
#include "playerdata/records/record.hpp"

namespace plosk {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ZentrelAnalyticsConfig, url, apiKey, sendSessionStartEvent,
                                   ignoreUserIdForSessionStartEvent, sendRegisteredEvent, retryDuration)

namespace {

constexpr std::string_view kRegisteredEventRecordDataKey = "zentrel_app_event_registered_event";

template <class Value>
Json OrNull(const std::optional<Value>& value) {
  return value ? Json(*value) : Json();
}

Json ParamsToJson(const ZentrelAnalyticsManager::Params& params) {
  // Absent params become null, as for "session_start", while an empty list becomes an empty array,
  // as for "registered".
  if (!params) return nullptr;
  Json list = Json::array();
  for (const EventParam& param : *params) {
    list.push_back({{"key", param.Key},
                    {"string_value", OrNull(param.StringValue)},
                    {"numeric_value", OrNull(param.NumericValue)}});
  }
  return list;
}

}  // namespace

void ZentrelAnalyticsManager::LoadConfig(const std::string& configFileName, Action loadedCallback) {
  const auto onLoaded = [this, loadedCallback = std::move(loadedCallback)](const Json& asset) {
    SetUpConfig(asset);
    Invoke(loadedCallback);
  };
  assetManager.LoadAsset(configFileName, {}, Bind(*this, onLoaded));
}

void ZentrelAnalyticsManager::SetUpConfig(const Json& asset) {
  try {
    // Throws for a null asset and for a missing key, since the macro above gives no defaults.
    config = nlohmann::json(asset).get<ZentrelAnalyticsConfig>();
    // Must run before LogRegisteredEvent, because restoring replaces sendDataList and would drop
    // an event queued earlier.
    RestoreSendEvent();
  } catch (const Json::exception&) {
    config = {};  // The check below reports it.
  }
  LogRegisteredEvent();
}

bool ZentrelAnalyticsManager::CheckConfig(std::string_view operation) const {
  if (!config.url.empty() && !config.apiKey.empty()) return true;
  LogError("[ZentrelAnalyticsManager.{}] Config file is not loaded properly.", operation);
  return false;
}

void ZentrelAnalyticsManager::RestoreSendEvent() {
  sendDataList = backUp.LoadRestoreData();
  // Numbering goes on from the highest restored index: after 4 and 7 the next event gets 8.
  for (const AppEventSend& event : sendDataList) eventIndex = std::max({eventIndex, event.Index, 1});
  SendEventData();
}

void ZentrelAnalyticsManager::LogRegisteredEvent() {
  if (!CheckConfig("Initialize") || !config.sendRegisteredEvent) return;
  if (Prefs().GetInt(kRegisteredEventRecordDataKey) == 1) return;
  SendEvent("registered", nullptr, std::vector<EventParam>());
  // Set after SendEvent has written the backup, so an exit between the two repeats the event
  // instead of losing it.
  Prefs().SetInt(kRegisteredEventRecordDataKey, 1);
  Prefs().Save();
}

void ZentrelAnalyticsManager::Initialize() {
  if (!CheckConfig("Initialize") || !config.sendSessionStartEvent) return;
  if (config.ignoreUserIdForSessionStartEvent || user.IsUserIdValid()) SendEvent("session_start", user.UserId, {});
}

void ZentrelAnalyticsManager::LogEvent(const std::string& eventName, const Params& eventParams) {
  if (CheckConfig("LogEvent")) SendEvent(eventName, user.UserId, eventParams);
}

void ZentrelAnalyticsManager::SendEvent(const std::string& eventName, const Json& userId, const Params& eventParams) {
  if (eventName.empty()) return LogError("[ZentrelAnalyticsManager.SendEvent] EventName is Empty!");
  // Starts over at 1, since going past the largest int is undefined.
  eventIndex = eventIndex == std::numeric_limits<int>::max() ? 1 : eventIndex + 1;
  const Json data{
      {"ev_name", eventName}, {"user_id", userId}, {"p_user_id", user.PUserId}, {"params", ParamsToJson(eventParams)}};
  sendDataList.push_back({eventIndex, data});
  backUp.SaveRestoreFile(sendDataList);
  SendEventData();
}

void ZentrelAnalyticsManager::SendEventData() {
  // isSending stays set through the retries, so events that arrive meanwhile only join the queue.
  if (!sendDataList.empty() && !std::exchange(isSending, true)) Deliver();
}

void ZentrelAnalyticsManager::Deliver() {
  HttpRequest request{.method = "PUT",
                      .url = config.url,
                      .headers = {{"Content-Type", "application/json"}, {"x-api-key", config.apiKey}},
                      .body = JsonText(sendDataList.front().EventData)};
  Http().Send(std::move(request), Bind(*this, &ZentrelAnalyticsManager::OnDelivered));
}

void ZentrelAnalyticsManager::OnDelivered(const HttpResponse& response) {
  if (!response.Ok()) {
    // The event stays at the front and is sent again. With a retryDuration of 5 the waits are 5,
    // 10 and 15 seconds, and a success resets the count.
    routineHost.CallAfter(config.retryDuration * ++retryCount, Bind(*this, &ZentrelAnalyticsManager::Deliver));
    return;
  }
  retryCount = 0;
  // Has to be cleared before SendEventData below, which would otherwise not start the next event.
  isSending = false;
  sendDataList.pop_front();
  backUp.SaveRestoreFile(sendDataList);
  SendEventData();
}

}  // namespace plosk
