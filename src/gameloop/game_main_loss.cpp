#include "board/board_manager.hpp"
#include "engine/services/preferences.hpp"
#include "gameloop/game_main.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {
namespace {

// What a player who keeps losing finds on the board, to make a continue worth having.
std::vector<int> GiftsFor(int failStreak) {
  if (failStreak >= 6) return {Buff::kSimpleBomb, Buff::kSimpleBomb, Buff::kHBomb, Buff::kVBomb};
  if (failStreak >= 3) return {Buff::kSimpleBomb, Buff::kSimpleBomb};
  return {};
}

}  // namespace

void GameMain::EndPlay(GameFailResultReason reason) {
  UIManager::Instance().CancelBooster();
  isPlaying = false;
  isGameResult = true;
  failReason = reason;
}

bool GameMain::IsOnCurrentLevel() const { return level->gid == PlayerDataManager::Instance().CurrentLevelNo; }

void GameMain::SetFailStreak(int losses) {
  PlayerDataManager::Instance().lastLevelStreakFailCount = losses;
  Prefs().SetInt("lastLevelStreakFailCount", losses);
}

// --- Losing

void GameMain::ResultGameLose(GameFailResultReason reason) {
  if (IsTestPlay()) return BackToMapTool();
  if (isGameResult) return;
  EndPlay(reason);
  SoundSFX::Play(SFXIndex::GameFailPopup);
  if (IsOnCurrentLevel()) SetFailStreak(PlayerDataManager::Instance().lastLevelStreakFailCount + 1);
  Start(PopupFiveMoveMore());
}

Routine GameMain::PopupFiveMoveMore() {
  const std::vector<int> gifts = GiftsFor(PlayerDataManager::Instance().lastLevelStreakFailCount);
  for (const int buffID : gifts) co_await playWithBuffItems(buffID);
  if (!gifts.empty()) co_await Seconds(.3f);
  PopupManager::Instance().Open(GetGameOverPoupupType(), {.onClose = Bind(*this, [this] { PopupOpenLose(); })});
}

PopupType GameMain::GetGameOverPoupupType() const {
  return isCollectMode && !IsGameSuccess(false) ? PopupType::PopupGameOverCollectInfo : PopupType::PopupGameOver;
}

void GameMain::PopupOpenLose() {
  UIManager::Instance().HideCoinCurrentMenuLayer();
  AppEventGameFail();
  outOfGame = true;
  SceneControlManager::Instance().LoadScene(SceneType::Lobby);
  // TODO(ads): ShowInterstitialAdOrRewardAd(Game_Fail), not forced.
}

void GameMain::AppEventGameFail() {
  Prefs().SetInt(kCountFailStreakKey, Prefs().GetInt(kCountFailStreakKey) + 1);
  // TODO(ads): update the temp box (firstSessionFailCheck, countFailStreak, didClearLastPlayedLevel, didPlayerQuit 0,
  // sessionGameFailCount); send the level-fail, unmatched-move (Other), special-blocks, shuffle and first-fail events.
}

// --- Quitting

void GameMain::OnPressButtonExit() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  PopupManager::Instance().Open(PopupType::PopupGameQuit,
                                {.enableBackCloseButton = true, .onOK = Bind(*this, [this] { OnEventExitYes(); })});
}

void GameMain::OnEventExitYes() {
  BoardManager::main->RemoveTutorialOutlineEffect();
  ForceQuitProgress(false);
}

void GameMain::OnEventGameRetry() { ForceQuitProgress(true); }

void GameMain::ForceQuitProgress(bool isExitRetry) {
  // TODO(ads): set the temp box's didPlayerQuit: 1 for a retry, else -1.
  EndPlay(GameFailResultReason::UserManualQuitButton);
  outOfGame = true;
  PopupManager::Instance().CloseAllPopup();
  StopLevelRoutines();
  BoardManager::main->RemoveBoard();
  if (IsTestPlay()) return BackToMapTool();

  CompleteGameStart();
  // TODO(ads): mark the level failed in the temp box; send the level-fail, unmatched-move (UserManualQuitButton),
  // special-blocks and shuffle events.
  if (!isExitRetry) {
    GotoGameToLobby(false);
    // TODO(ads): ShowInterstitialAdOrRewardAd(Game_Exit), not forced.
    return;
  }
  // TODO(ads): unless IsGettingItem, send the level-reset-without-using-move event.
  CompleteGameStart();
  SceneControlManager::Instance().ReloadGameScene();
  const bool isAdDue = ++retryCount == ServerDataTable::Instance().InterstitalGameClearCount;
  if (isAdDue) retryCount = 0;
  // TODO(ads): ShowInterstitialAdOrRewardAd(Game_Retry), forced if isAdDue.
}

void GameMain::GotoGameToLobby([[maybe_unused]] bool isWin) {
  // TODO(screens): LobbyManager::afterFailed = !isWin.
  SceneControlManager::Instance().LoadScene(SceneType::Lobby);
  // TODO(ads): send the time-spent event for the game scene.
}

void GameMain::BackToMapTool() {
  SceneControlManager::Instance().LoadScene(SceneType::MapTool);
  // TODO(editor): MapToolManager::EndTestGamePlay.
}

}  // namespace plosk
