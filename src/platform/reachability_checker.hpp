#pragma once

#include <string>

#include "engine/core/named_enum.hpp"
#include "engine/scene.hpp"

namespace plosk {

struct HttpResponse;

// Error is a probe without an answer; Mismatch is an answer from something else, such as a hotel's login page.
PLOSK_ENUM(NetStatus, Offline, PendingVerification, Error, Mismatch, NetVerified);

// Asks the game server now and then whether it is there. Only the setting "reachability.offline" makes it Offline.
class ReachabilityChecker : public Component {
 public:
  void OnCreated() override { Start(Probing()); }

  NetStatus Status() const { return status; }
  const std::string& LastError() const { return lastError; }

  Signal<NetStatus> onStatusChanged;

 private:
  void Probe();
  void OnAnswer(const HttpResponse& response);
  void SetStatus(NetStatus value);
  // One routine for the checker's life, so that a probe allocates no routine of its own.
  Routine Probing();

  NetStatus status = NetStatus::PendingVerification;
  bool isAwaitingAnswer = false;
  std::string lastError;
};

}  // namespace plosk
