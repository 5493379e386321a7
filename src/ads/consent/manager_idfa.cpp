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
  AdjustManager::InitAdJust_Dev(Settings().String("attribution.adjustAppToken"),
                                {secret.at("id").get<int64_t>(), secret.at("info").get<std::array<int64_t, 4>>()});
  AdjustLogEvent::LogEvent(AdjustLogEvent::Token().SessionStart);
}

}  // namespace plosk
