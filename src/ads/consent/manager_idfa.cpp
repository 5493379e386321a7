#include "ads/consent/manager_idfa.hpp"

#include "ads/attribution/adjust_log_event.hpp"
#include "ads/attribution/adjust_manager.hpp"
#include "engine/services/settings.hpp"

namespace plosk {

void ManagerIDFA::ShowIDFA(std::function<void(bool)> callBackResult) {
  if (Existing()) SetAdjust();
  Invoke(std::move(callBackResult), true);
}

void ManagerIDFA::SetAdjust() {
  const Json secret = Settings().Get("attribution.secret");
  AttributionSecret read;
  // The data folder's settings may hold a list of another length; attribution then stays off, and play goes on.
  try {
    read = {secret.at("id").get<int64_t>(), secret.at("info").get<std::array<int64_t, 4>>()};
  } catch (const Json::exception&) {
    return LogError("The setting \"attribution.secret\" must hold an id and a list of four whole numbers");
  }
  AdjustManager::InitAdJust_Dev(Settings().String("attribution.adjustAppToken"), read);
  AdjustLogEvent::LogEvent(AdjustLogEvent::Token().SessionStart);
}

}  // namespace plosk
