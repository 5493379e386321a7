#pragma once

#include <memory>
#include <vector>

#include "playerdata/server/web_command.hpp"
#include "shell/mono_singleton.hpp"

namespace plosk {

// Sends commands to the game server as they come. Nothing is queued or tried again: being offline, or one failure in
// transport, abandons every command that is still waiting.
class NetworkManager : public MonoSingleton<NetworkManager> {
 public:
  void PushWebCommand(std::shared_ptr<WebCommandBase> command);

 private:
  void OnResponse(const std::shared_ptr<WebCommandBase>& command, const std::string& url, HttpResponse response);
  void AbandonAll();

  std::vector<std::shared_ptr<WebCommandBase>> waiting;
};

}  // namespace plosk
