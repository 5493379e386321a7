/*
 * Supplies the shell with the game's answers to pause, resume and quit through one SessionFlow
 * object. RegisterSession hands it to UIManager, which has to happen before the shell first uses
 * it. Resume does the most: by the time away it decides whether to report a new session and
 * whether to load the tables again.
 */
#include "app/session.hpp"

#include "ads/analytics/app_event_manager.hpp"
#include "economy/shop/popup_shop_coin.hpp"
#include "gameloop/game_main.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/server/net_requests.hpp"
#include "playerdata/tables/game_data_load_manager.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "screens/widgets/market_version_checker.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/ui/session_flow.hpp"
#include "shell/ui/ui_manager.hpp"

// The session's resume, table refresh and version check.
namespace plosk {
namespace {

// A level whose result is already in no longer counts, although the scene is still Game.
bool IsLevelBeingPlayed() {
  if (GameMain::main && GameMain::main->isGameResult) return false;
  return SceneControlManager::Instance().CurrentSceneType == SceneType::Game;
}

class GameSessionFlow final : public SessionFlow {
 public:
  bool IsDoubleShopDue() const override { return PlayerDataManager::Instance().EnabledDoubleShopCoin; }
  bool IsDailyFreeCoinDue() const override { return PopupShopCoin::IsDailyFreeCoinDue(); }

  void CheckStoreVersion() override {
    Node::Root().AddChild("VersionChecker").Add<MarketVersionChecker>().Initialize();
  }

  void Paused() override { AppEventManager::m_TempBox.remotePushAs = SessionStartedAs::Resumed; }

  void Resume(UIManager& ui, TimeSpan away) override {
    PlayerDataManager::SetSessionStartDateTimeString();
    // With SessionTimeMinute at 30, say, 45 minutes away starts a new session and is reported as 0
    // hours, since only whole hours are sent.
    if (TotalMinutes(away) >= ServerDataTable::Instance().SessionTimeMinute) {
      PlayerDataManager::Instance().IsFirstSession = false;
      AppEventManager::Instance().SendAppEventPlayerSessionStart(static_cast<int>(TotalHours(away)),
                                                                 SessionStartedAs::Resumed);
      AppEventManager::Instance().SendAppEventPlayerADSource();
      PlayerDataManager::SetSessionEndDateTimeString();
    }
    ui.IsAppPause = false;
    NetRequestResume::Request();
    // After 27 hours away the tables are loaded again, but not in the middle of a level, where
    // they would change under the player.
    if (TotalDays(away) >= 1 && !IsLevelBeingPlayed()) {
      ui.refreshLobby = true;
      GameDataLoadManager::Instance().StartLoadData();
    }
  }

  void Quit() override { PlayerDataManager::SetSessionEndDateTimeString(); }
};

}  // namespace

void RegisterSession() {
  // Static, because UIManager keeps a pointer to it after this call returns.
  static GameSessionFlow flow;
  UIManager::sessionFlow = &flow;
}

}  // namespace plosk
