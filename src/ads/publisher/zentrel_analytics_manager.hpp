#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "ads/publisher/event_param.hpp"
#include "ads/publisher/zentrel_analytics_local_back_up.hpp"
#include "ads/sdk/asset_manager.hpp"
#include "ads/sdk/user_information.hpp"

namespace plosk {

struct HttpResponse;

struct ZentrelAnalyticsConfig {
  std::string url;
  std::string apiKey;
  bool sendSessionStartEvent = false;
  bool ignoreUserIdForSessionStartEvent = false;
  bool sendRegisteredEvent = false;
  // The n-th failure in a row waits n times as many seconds.
  double retryDuration = 0;
};

// The publisher's analytics client. It delivers events one at a time and in order, retries for as long as it takes,
// and keeps a copy of the queue on disk, so that a restart loses nothing.
class ZentrelAnalyticsManager : public Object {
 public:
  using Params = std::optional<std::vector<EventParam>>;

  ZentrelAnalyticsManager(IAssetManager& assetManager, ZentrelAnalyticsLocalBackUp backUp, IRoutineHost& routineHost,
                          UserInformation user)
      : assetManager(assetManager), backUp(std::move(backUp)), routineHost(routineHost), user(std::move(user)) {}

  // Also takes up the last run's queue, and reports a new install. Until it is done every event is refused.
  void LoadConfig(const std::string& configFileName, Action loadedCallback);
  // Reports the launch.
  void Initialize();
  void LogEvent(const std::string& eventName, const Params& eventParams);

 private:
  void SetUpConfig(const Json& asset);
  bool CheckConfig(std::string_view operation) const;
  void LogRegisteredEvent();
  void RestoreSendEvent();
  void SendEvent(const std::string& eventName, const Json& userId, const Params& eventParams);
  void SendEventData();
  void Deliver();
  void OnDelivered(const HttpResponse& response);

  IAssetManager& assetManager;
  ZentrelAnalyticsLocalBackUp backUp;
  IRoutineHost& routineHost;
  UserInformation user;
  ZentrelAnalyticsConfig config;
  std::deque<AppEventSend> sendDataList;
  bool isSending = false;
  int retryCount = 0;
  int eventIndex = 0;
};

}  // namespace plosk
