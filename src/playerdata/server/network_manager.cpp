/*
 * Sends each command at once and holds it in `waiting` until its answer comes. A command leaves
 * that list before its callback runs, whether completed or abandoned, so a callback may push
 * further commands.
 */
#include "playerdata/server/network_manager.hpp"

#include "engine/services/settings.hpp"
#include "playerdata/server/irv_manager.hpp"

namespace plosk {

void NetworkManager::PushWebCommand(std::shared_ptr<WebCommandBase> command) {
  // Added before the online check, so that AbandonAll covers this command too.
  waiting.push_back(command);
  if (!IRVManager::Instance().IsOnline()) return AbandonAll();

  const HttpRequest request = command->Pack(Settings().String("server.gameUrl"));
  Http().Send(request, Bind(*this, [this, command, url = request.url](HttpResponse response) {
                OnResponse(command, url, std::move(response));
              }));
}

void NetworkManager::OnResponse(const std::shared_ptr<WebCommandBase>& command, const std::string& url,
                                HttpResponse response) {
  // An answer to a command that AbandonAll has already given up is dropped here, or an editor's
  // handler could run twice.
  if (std::ranges::count(waiting, command) == 0) return;
  if (response.state == HttpState::Finished) {
    std::erase(waiting, command);
    return command->Complete(std::move(response.body));
  }
  if (response.state == HttpState::Error) {
    LogWarning("Http Error({}): {}", url, response.error);
  } else {
    LogWarning("Http Timeout({})", url);
  }
  AbandonAll();
}

void NetworkManager::AbandonAll() {
  for (const auto& command : std::exchange(waiting, {})) Guarded("callback", [&] { command->Abandon(); });
}

}  // namespace plosk
