#pragma once

#include "engine/scene/signal.hpp"
#include "platform/reachability_checker.hpp"
#include "shell/mono_singleton.hpp"

namespace plosk {

// Tells the game whether the network can be reached, and gives the store another try when it comes back.
class IRVManager : public MonoSingleton<IRVManager> {
 public:
  void OnCreated() override { WatchReachability(); }

  NetStatus CurrentNetStatus() const { return checker ? checker->Status() : NetStatus::PendingVerification; }
  // The one rule of the whole game: only a device without a network is offline. A game server that is down or not
  // yet heard from stops nothing that the store or the player's own files can serve, and the game-server commands
  // simply fail.
  bool IsOnline() const { return CurrentNetStatus() != NetStatus::Offline; }
  // More than online: the game server itself answered the last probe. Only the packages offered after a won level
  // wait for that.
  bool IsVerified() const { return CurrentNetStatus() == NetStatus::NetVerified; }

  // Each time the game server answers again; the store connects to it at start, to retry a start that failed.
  static inline Signal<> onNetVerified;

 private:
  void WatchReachability();
  void OnNetStatusChanged(NetStatus status);

  Ref<ReachabilityChecker> checker;
};

}  // namespace plosk
