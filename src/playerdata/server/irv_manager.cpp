/*
 * Passes the checker's status changes on as log lines and, for a verified network alone, as the
 * static onNetVerified signal, which carries no arguments.
 */
#include "playerdata/server/irv_manager.hpp"

namespace plosk {

void IRVManager::WatchReachability() {
  checker = node.Add<ReachabilityChecker>();
  checker->onStatusChanged.Connect(*this, &IRVManager::OnNetStatusChanged);
}

void IRVManager::OnNetStatusChanged(NetStatus status) {
  LogInfo("net status : {}", NameOf(status));
  if (status == NetStatus::Error) LogInfo("netStatusChanged() / error  = {}", checker->LastError());
  if (status == NetStatus::NetVerified) onNetVerified.Emit();
}

}  // namespace plosk
