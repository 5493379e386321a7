/*
 * Turns attribution calls into event log entries, keeping no state between them.
 */
#include "platform/standins/attribution_stand_in.hpp"

#include "platform/standins/event_log.hpp"

namespace plosk {

void AttributionStandIn::StartSession(const AttributionConfig& config) {
  EventLog::Record("attribution", "start", {{"environment", config.isSandbox ? "sandbox" : "production"}});
}

void AttributionStandIn::Track(const AttributionEvent& event) {
  Json details = Json::object();
  // Without parameters the entry gets no "parameters" key at all; if a key is repeated, its last
  // value stays.
  for (const auto& [key, value] : event.callbackParameters) details["parameters"][key] = value;
  if (const auto& revenue = event.revenue) {
    details.update(
        {{"revenue", revenue->amount}, {"currency", revenue->currency}, {"transaction", revenue->transactionId}});
  }
  // Logged under the readable name, as the token must stay out of the log.
  EventLog::Record("attribution", event.kind.name, details);
}

}  // namespace plosk
