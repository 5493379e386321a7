#include "playerdata/server/irv_manager.hpp"

namespace plosk {

void IRVManager::WatchReachability() {
  checker = node.Add<ReachabilityChecker>();
  checker->onStatusChanged.Connect(*this, &IRVManager::OnNetStatusChanged);
}

void IRVManager::OnNetStatusChanged(NetStatus status) {
  LogInfo("net status : {}", NameOf(status));
  if (status == NetStatus::Error) LogInfo("netStatusChanged() / error  = {}", checker->LastError());
  // TODO(economy): on NetVerified, Initialize the IAPManager again if it is not initialised and its last try failed
}

}  // namespace plosk
