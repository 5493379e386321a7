/*
 * Ends a level that was lost or abandoned. ResultGameLose stops play, raises the streak and has
 * gifts put on the board before the game over popup opens; when that popup closes, PopupOpenLose
 * sends the reports and loads the lobby. ForceQuitProgress takes the other way out, tearing the
 * board down at once and then reloading the game scene or leaving it. Both stop play through
 * EndPlay and report through ReportResult.
 */
#include "ads/ad_network_manager.hpp"
#include "ads/analytics/app_event_manager.hpp"
#include "board/board_manager.hpp"
#include "engine/services/preferences.hpp"
#include "gameloop/game_main.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/stored_count.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {
namespace {

// What a player who keeps losing finds on the board, to make a continue worth having.
std::vector<int> GiftsFor(int failStreak) {
  // On the current level the present loss is already counted: a stored streak of 2 becomes 3 and
  // earns two bombs, one of 5 becomes 6 and earns all four. The larger threshold must be tested
  // first, or 6 would stop at the smaller gift.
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

// A win is reported from result, which must be filled in by then, while a loss is reported from
// the running score and moveCount. Any reason but Clear counts as a fail, UserManualQuitButton
// included.
void GameMain::ReportResult(GameFailResultReason reason) const {
  AppEventManager& events = AppEventManager::Instance();
  AppEventTempBox& box = AppEventManager::m_TempBox;
  const bool isWon = reason == GameFailResultReason::Clear;
  box.didClearLastPlayedLevel = isWon ? 1 : 0;
  if (isWon) {
    ++box.sessionGameClearCount;
    events.SendAppEventLevelClear(level->gid, result.stars, result.score, remainMoveCount);
    events.SendAppEventLevelClearScore(level->gid, result.stars, result.score, remainMoveCount);
  } else {
    ++box.sessionGameFailCount;
    events.SendAppEventLevelFail(level->gid, score, moveCount, countOfEachTargetCount);
  }
  events.SendAppEventMISCUnMatchedMove(reason, level->gid);
  events.SendAppEventShuffleOccurred(level->gid, isWon, shuffleOccurredCount);
}

// --- Losing

void GameMain::ResultGameLose(GameFailResultReason reason) {
  if (IsTestPlay()) return BackToMapTool();
  // EndPlay sets isGameResult, so a second loss neither raises the streak nor opens another popup.
  if (isGameResult) return;
  EndPlay(reason);
  SoundSFX::Play(SFXIndex::GameFailPopup);
  // Raised before PopupFiveMoveMore starts, which picks the gifts by it. A replay of another level
  // leaves it alone.
  if (IsOnCurrentLevel()) SetFailStreak(SaturatingSum(PlayerDataManager::Instance().lastLevelStreakFailCount, 1));
  Start(PopupFiveMoveMore());
}

Routine GameMain::PopupFiveMoveMore() {
  const std::vector<int> gifts = GiftsFor(PlayerDataManager::Instance().lastLevelStreakFailCount);
  // Each gift waits for the board to come to rest, so they land one by one and the popup opens
  // after the last.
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
  AdNetworkManager::Instance().ShowInterstitialAdOrRewardAd(AdAccessedBy::Game_Fail);
}

void GameMain::AppEventGameFail() {
  AppEventTempBox& box = AppEventManager::m_TempBox;
  if (PlayerDataManager::Instance().IsFirstSession) box.firstSessionFailCheck = false;
  // This streak, unlike lastLevelStreakFailCount, grows whichever level was lost.
  box.countFailStreak = SaturatingSum(box.countFailStreak, 1);
  Prefs().SetInt(kCountFailStreakKey, box.countFailStreak);
  box.didPlayerQuit = 0;
  ReportResult(GameFailResultReason::Other);
  if (!box.IsFirstLevelFail) AppEventManager::Instance().SendAppEventFirstTimeLevelFailed(level->gid);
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
  // AppEventGameFail writes 0 here, so 1 stands for a retry, -1 for an exit and 0 for a plain
  // loss.
  AppEventManager::m_TempBox.didPlayerQuit = isExitRetry ? 1 : -1;
  EndPlay(GameFailResultReason::UserManualQuitButton);
  outOfGame = true;
  PopupManager::Instance().CloseAllPopup();
  // Routines stop before the board goes, since loops like TumbleValeRoutine's read its slots frame
  // by frame.
  StopLevelRoutines();
  BoardManager::main->RemoveBoard();
  if (IsTestPlay()) return BackToMapTool();

  CompleteGameStart();
  ReportResult(GameFailResultReason::UserManualQuitButton);
  if (!isExitRetry) {
    GotoGameToLobby();
    AdNetworkManager::Instance().ShowInterstitialAdOrRewardAd(AdAccessedBy::Game_Exit);
    return;
  }
  if (!IsGettingItem) AppEventManager::Instance().SendAppEventLevelResetWithoutUsingMove(level->gid);
  CompleteGameStart();
  SceneControlManager::Instance().ReloadGameScene();
  // With a setting of 3 and a count of 0, the first two retries pass force as false; the third
  // passes true and starts the count again.
  const bool isAdDue = ++retryCount == ServerDataTable::Instance().InterstitalGameClearCount;
  if (isAdDue) retryCount = 0;
  AdNetworkManager::Instance().ShowInterstitialAdOrRewardAd(AdAccessedBy::Game_Retry, /*force=*/isAdDue);
}

void GameMain::GotoGameToLobby() {
  SceneControlManager::Instance().LoadScene(SceneType::Lobby);
  AppEventManager::Instance().SendAppEventTimeSpent(SceneType::Game, MapData::main->gid);
}

void GameMain::BackToMapTool() { SceneControlManager::Instance().LoadScene(SceneType::MapTool); }

}  // namespace plosk
