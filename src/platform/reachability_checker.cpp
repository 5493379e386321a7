/*
 * Probes the server in an endless routine and reports changes of status. Probe sends a request and
 * raises a flag, OnAnswer sets the status and lowers it, and Probing waits for that before it
 * pauses, so probes do not overlap.
 */
#include "platform/reachability_checker.hpp"

#include "engine/services/http.hpp"
#include "engine/services/settings.hpp"

namespace plosk {
namespace {

constexpr std::string_view kExpectedAnswer = "pong";
constexpr double kProbeTimeout = 10;
constexpr double kRetrySeconds = 5;
constexpr double kRecheckSeconds = 30;

}  // namespace

void ReachabilityChecker::Probe() {
  // Returns with the flag still down, so Probing goes straight to its pause and reads the setting
  // again afterwards.
  if (Settings().Bool("reachability.offline")) return SetStatus(NetStatus::Offline);
  if (status == NetStatus::Offline) SetStatus(NetStatus::PendingVerification);
  // Raised before sending, so that an answer can only come after it.
  isAwaitingAnswer = true;
  Http().Send({.url = Settings().String("reachability.url"), .timeout = kProbeTimeout},
              Bind(*this, &ReachabilityChecker::OnAnswer));
}

void ReachabilityChecker::OnAnswer(const HttpResponse& response) {
  isAwaitingAnswer = false;
  if (response.Ok()) {
    SetStatus(response.body == kExpectedAnswer ? NetStatus::NetVerified : NetStatus::Mismatch);
  } else {
    lastError = response.error;
    SetStatus(NetStatus::Error);
  }
}

void ReachabilityChecker::SetStatus(NetStatus value) {
  // Listeners hear of changes only, not of each probe.
  if (std::exchange(status, value) != value) onStatusChanged.Emit(value);
}

Routine ReachabilityChecker::Probing() {
  for (;;) {
    Probe();
    co_await While([this] { return isAwaitingAnswer; });
    co_await UnscaledSeconds(status == NetStatus::NetVerified ? kRecheckSeconds : kRetrySeconds);
  }
}

}  // namespace plosk
