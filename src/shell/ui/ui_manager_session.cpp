#include "ads/analytics/app_event_manager.hpp"
#include "economy/shop/popup_shop_coin.hpp"
#include "engine/services/preferences.hpp"
#include "engine/services/wall_clock.hpp"
#include "gameloop/game_main.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/server/net_requests.hpp"
#include "playerdata/tables/game_data_load_manager.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "screens/widgets/market_version_checker.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {
namespace {

bool IsLevelBeingPlayed() {
  if (GameMain::main && GameMain::main->isGameResult) return false;
  return SceneControlManager::Instance().CurrentSceneType == SceneType::Game;
}

}  // namespace

Routine UIManager::InitShell() {
  IsInit = true;
  const bool doubleCoins = PlayerDataManager::Instance().EnabledDoubleShopCoin;
  ShowDoubleShopCoinAlarm(doubleCoins);
  coinBar.freeCoinTag.SetActive(!doubleCoins && !HasEnteredFreeCoinShop && PopupShopCoin::IsDailyFreeCoinDue());
  co_await Seconds(1);
  UpdateStoreVersionCheck();
}

void UIManager::UpdateStoreVersionCheck() {
  Node::Root().AddChild("VersionChecker").Add<MarketVersionChecker>().Initialize();
}

void UIManager::OnPause(bool paused) {
  if (!IsInit) return;
  LogInfo("{}", paused);
  if (!paused) {
    if (IsAppPause) Resume();
    return;
  }
  AppEventManager::m_TempBox.remotePushAs = SessionStartedAs::Resumed;
  appPauseLastTime = Clock().UtcNow();
  IsAppPause = true;
}

void UIManager::Resume() {
  const TimeSpan away = Clock().UtcNow() - appPauseLastTime;
  PlayerDataManager::SetSessionStartDateTimeString();
  if (TotalMinutes(away) >= ServerDataTable::Instance().SessionTimeMinute) {
    PlayerDataManager::Instance().IsFirstSession = false;
    AppEventManager::Instance().SendAppEventPlayerSessionStart(static_cast<int>(TotalHours(away)),
                                                               SessionStartedAs::Resumed);
    AppEventManager::Instance().SendAppEventPlayerADSource();
    PlayerDataManager::SetSessionEndDateTimeString();
  }
  IsAppPause = false;
  NetRequestResume::Request();
  if (TotalDays(away) >= 1 && !IsLevelBeingPlayed()) {
    refreshLobby = true;
    GameDataLoadManager::Instance().StartLoadData();
  }
}

void UIManager::OnQuit() {
  LogWarning("AppQuit");
  PlayerDataManager::SetSessionEndDateTimeString();
  Prefs().Save();
}

}  // namespace plosk
