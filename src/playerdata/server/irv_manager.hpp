#pragma once

#include "platform/reachability_checker.hpp"
#include "shell/mono_singleton.hpp"

namespace plosk {

// Tells the game whether the network can be reached, and gives the store another try when it comes back.
class IRVManager : public MonoSingleton<IRVManager> {
 public:
  void OnCreated() override { WatchReachability(); }

  NetStatus CurrentNetStatus() const { return checker ? checker->Status() : NetStatus::PendingVerification; }
  bool IsOnline() const { return CurrentNetStatus() == NetStatus::NetVerified; }

 private:
  void WatchReachability();
  void OnNetStatusChanged(NetStatus status);

  Ref<ReachabilityChecker> checker;
};

}  // namespace plosk
