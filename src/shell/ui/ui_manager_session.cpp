#include "engine/services/preferences.hpp"
#include "engine/services/wall_clock.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {

Routine UIManager::InitShell() {
  IsInit = true;
  // TODO(shell): the coin tags.
  co_await Seconds(1);
  UpdateStoreVersionCheck();
}

void UIManager::UpdateStoreVersionCheck() {
  // TODO(ads): make a MarketVersionChecker on a node of its own and initialise it.
}

void UIManager::OnPause(bool paused) {
  if (!IsInit) return;
  LogInfo("{}", paused);
  if (!paused) {
    if (IsAppPause) Resume();
    return;
  }
  // TODO(ads): the session's origin becomes Resumed.
  appPauseLastTime = Clock().UtcNow();
  IsAppPause = true;
}

void UIManager::Resume() {
  // TODO(shell): session times, the resume request and the table refresh.
  IsAppPause = false;
}

void UIManager::OnQuit() {
  LogWarning("AppQuit");
  Prefs().Save();
}

}  // namespace plosk
