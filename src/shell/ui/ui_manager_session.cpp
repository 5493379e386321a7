/*
 * Sets the bar's tags at start and passes pause, resume and quit on to sessionFlow, if one is
 * registered. Pauses count only once InitShell has begun, and a resume only after a noted pause.
 */
#include "engine/services/preferences.hpp"
#include "engine/services/wall_clock.hpp"
#include "shell/ui/session_flow.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {

Routine UIManager::InitShell() {
  IsInit = true;
  const bool doubleCoins = sessionFlow && sessionFlow->IsDoubleShopDue();
  ShowDoubleShopCoinAlarm(doubleCoins);
  // Has to follow the alarm call, which hides this tag.
  coinBar.freeCoinTag.SetActive(!doubleCoins && !HasEnteredFreeCoinShop && sessionFlow &&
                                sessionFlow->IsDailyFreeCoinDue());
  co_await Seconds(1);
  UpdateStoreVersionCheck();
}

void UIManager::UpdateStoreVersionCheck() {
  if (sessionFlow) sessionFlow->CheckStoreVersion();
}

void UIManager::OnPause(bool paused) {
  if (!IsInit) return;
  LogInfo("{}", paused);
  if (!paused) {
    if (IsAppPause) Resume();
    return;
  }
  if (sessionFlow) sessionFlow->Paused();
  appPauseLastTime = Clock().UtcNow();
  IsAppPause = true;
}

void UIManager::Resume() {
  const TimeSpan away = Clock().UtcNow() - appPauseLastTime;
  if (sessionFlow) {
    sessionFlow->Resume(*this, away);
  } else {
    IsAppPause = false;
  }
}

void UIManager::OnQuit() {
  LogWarning("AppQuit");
  if (sessionFlow) sessionFlow->Quit();
  // Saved last, so that preferences changed during Quit are kept too.
  Prefs().Save();
}

}  // namespace plosk
