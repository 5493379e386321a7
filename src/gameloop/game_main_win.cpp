/*
 * Carries a won level from its last move to the next level or the lobby. ResultGameWin starts a
 * bonus routine that turns unused moves into bombs and blows them up; both its natural end and a
 * skip lead to PopupOpenWin. That method fixes the outcome in result, and from there control
 * passes from one popup's callback to the next: an event reward, the clear popup, sometimes a
 * rating request, then the next level. isBonusTime and outOfGame decide whether a skip still
 * counts.
 */
#include "ads/ad_network_manager.hpp"
#include "ads/analytics/app_event_manager.hpp"
#include "ads/attribution/adjust_log_event.hpp"
#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/score_manager.hpp"
#include "board/spawn_types.hpp"
#include "engine/core/random.hpp"
#include "engine/services/preferences.hpp"
#include "gameloop/game_main.hpp"
#include "gameloop/level_events.hpp"
#include "gameloop/level_popups.hpp"
#include "gameloop/panel/c_panel_game_ui.hpp"
#include "pieces/chip.hpp"
#include "platform/browser.hpp"
#include "platform/platform.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/server/net_requests.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/settings/global_setting.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/texts/localizing_string_manager.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {
namespace {

constexpr int kRemainMoveScore = ScoreManager::GetScoreUnit(ScoreType::RemainMove);
constexpr int kSkippedMoveScore = 10000;
// SpendMovesOnBombs deals these out in turn, so four converted moves make ColorHBomb, ColorVBomb,
// SimpleBomb and ColorHBomb again.
constexpr std::array kConversionOrder{Powerup::ColorHBomb, Powerup::ColorVBomb, Powerup::SimpleBomb};
constexpr float kConversionPause = .16f, kBlastPause = .1f, kPassPause = .4f;
// Generators that drop special pieces could keep the party going for ever.
constexpr int kMaxPasses = 30;
constexpr int kLastLevelWithoutRating = 30;

bool IsPlain(ChipType type) { return type == ChipType::SimpleChip; }

bool IsSpecial(ChipType type) {
  using enum ChipType;
  return type == SimpleBomb || type == RainbowBomb || type == HBomb || type == VBomb || type == CandyChip;
}

// Pieces can change during a wait, so SpendMovesOnBombs asks this again just before it touches a
// cell it collected earlier.
bool Holds(const Slot& slot, bool (*isWanted)(ChipType)) {
  const Chip* chip = slot.GetChip();
  return chip && !chip->destroing && slot.canBeCrush && isWanted(chip->chipType);
}

// A covered piece gets one chance, in the first pass: not every cover gives way.
std::vector<Ref<Slot>> CellsHolding(bool (*isWanted)(ChipType), int pass) {
  std::vector<Ref<Slot>> cells;
  for (Slot* slot : BoardManager::main->AllSlots()) {
    if (Holds(*slot, isWanted) && (pass == 0 || !slot->GetBlock())) cells.emplace_back(slot);
  }
  return cells;
}

}  // namespace

// A test play leaves before anything is logged, and a level that already has its result is not
// counted twice. The first-clear log is written only for the player's current level, not for a
// replay.
void GameMain::ResultGameWin() {
  CPanelGameUI::Instance()->SetActiveButtonAdBooster(false);
  if (IsTestPlay()) return BackToMapTool();
  if (isGameResult) return;

  NetRequestLevelClearRateLog::RequestLevelClear(level->gid);
  EndPlay(GameFailResultReason::Clear);
  Audio().StopMusic();
  CPanelGameUI::Instance()->HideUITween();
  SoundSFX::Play(SFXIndex::SweetFestivalFireworks);
  festival = Start(ProcessSweetFestival());
  if (IsOnCurrentLevel()) {
    SetFailStreak(0);
    AdjustLogEvent::FirstClearLog(level->gid);
  }
}

// --- The bonus phase

Routine GameMain::ProcessSweetFestival() {
  Time().targetFrameRate = GlobalSetting::FPS;
  isBonusTime = true;
  // Noted before any move is spent, because moveCount falls during the show while a skip pays for
  // this number: 5 moves give 50000.
  remainMoveCount = moveCount;
  PopupManager::Instance().CloseAllPopup();

  // With no special piece, and no move that could convert a plain one, the text, the sounds and
  // the skip prompt are left out, but the routine still runs on to the win popup.
  const bool hasShow = !CellsHolding(IsSpecial, 0).empty() || (moveCount > 0 && !CellsHolding(IsPlain, 0).empty());
  if (hasShow) {
    co_await ShowTextEffect(SpawnStringEffectType::TextEffectSweetParty);
    CPanelGameUI::Instance()->ObjTouchToSkipEndBonusTime->SetActive(true);
    loopSound = SoundSFX::Play(SFXIndex::SweetFestivalLoop, {.loop = true});
  }
  BoardManager::main->boardData->AddChipTypeInRandomList(BoardManager::main->dicGeneratorSpecialDrop);
  co_await SpendMovesOnBombs();
  if (hasShow) {
    Audio().Stop(loopSound);
    SoundSFX::Play(MapData::IsHardLevel(level->gid) ? SFXIndex::HardLevelEnd : SFXIndex::SweetFestivalEnd);
  }
  co_await Until([this] { return CanIWait(); });
  co_await Seconds(kPassPause);
  PopupOpenWin();
}

// Each pass waits for the board to settle, turns plain pieces into bombs while moves last, then
// destroys them along with the special pieces it found. With 70 moves and 60 plain pieces, the
// first pass can convert 60 and leaves 10 moves for the pieces that the next one finds. A pass
// without a bomb ends the loop.
Routine GameMain::SpendMovesOnBombs() {
  size_t createIndex = 0;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    co_await Until([this] { return CanIWait(); });
    std::vector<Ref<Slot>> bombs = CellsHolding(IsSpecial, pass);
    std::vector<Ref<Slot>> targets = CellsHolding(IsPlain, pass);
    Random().Shuffle(targets);
    for (const Ref<Slot>& target : targets) {
      if (moveCount == 0) break;
      // The board may have changed during the pause after the last conversion; a target that no
      // longer qualifies costs no move.
      if (!Holds(*target, IsPlain)) continue;
      CashInMoves(1);
      SoundSFX::PlayCap(SFXIndex::Fusion);
      BoardManager::main->AddPowerup(target->x, target->y, kConversionOrder[createIndex++ % kConversionOrder.size()]);
      bombs.push_back(target);
      co_await Seconds(kConversionPause);
    }
    if (bombs.empty()) break;

    for (const Ref<Slot>& bomb : bombs) {
      if (!Holds(*bomb, IsSpecial)) continue;
      bomb->GetChip()->DestroyChip();
      if (pass == 0) co_await Seconds(kBlastPause);
    }
    co_await Seconds(kPassPause);
  }
  CashInMoves(moveCount);
}

void GameMain::CashInMoves(int count) {
  SetMoveCount(moveCount - count);
  // Widened before the product, which could otherwise overflow an int.
  AddScore(int64_t{count} * kRemainMoveScore);
}

void GameMain::SkipGameEndBonus() {
  // isBonusTime is cleared below and outOfGame is set in PopupOpenWin, so a second press, or one
  // after the show has ended by itself, does nothing.
  if (!isBonusTime || outOfGame) return;
  // The routine ends in PopupOpenWin too, so it has to stop before this method makes that call.
  festival.Stop();
  Audio().StopMusic();
  Audio().StopEffects();
  isBonusTime = false;
  AddScore(int64_t{remainMoveCount} * kSkippedMoveScore);
  CPanelGameUI::Instance()->HideScore();
  PopupOpenWin();
}

// --- The way to the next level

void GameMain::PopupOpenWin() {
  Time().targetFrameRate = GlobalSetting::LOW_FPS;
  CPanelGameUI& panel = *CPanelGameUI::Instance();
  panel.ObjTouchToSkipEndBonusTime->SetActive(false);
  // The panel's score counts up over time and may lag behind, so the stars are brought up to the
  // real score first.
  panel.UpdateStarPoint(score);
  // After a skip the board plays on behind the popups, and may score some more.
  result = {.score = score,
            .stars = std::max(StarPoint, 1),
            .advancedProgress = IsOnCurrentLevel() && !PlayerDataManager::Instance().AllLevelCleared};

  // By now result is filled, so advancedProgress describes the player's place before the new level
  // score is stored.
  ReportResult(GameFailResultReason::Clear);
  AppEventManager::m_TempBox.countFailStreak = 0;
  Prefs().SetInt(kCountFailStreakKey, 0);
  Prefs().SetInt("IsDecreasingLife", 0);
  PlayerDataManager::Instance().UpdateLevelScore(level->gid, result.score, result.stars);
  outOfGame = true;
  OpenClearPopup();
}

void GameMain::OpenClearPopup() {
  ++AdNetworkManager::Instance().GameClearedCountForAD;
  PlayerDataManager& player = PlayerDataManager::Instance();
  PopupType reward = PopupType::PopupNone;
  // std::exchange clears the flag as it reads it, so one win opens its reward once. The bonus
  // level goes first, and the season flag is then not read and stays set.
  if (std::exchange(player.isBonusLevelClear, false)) {
    reward = PopupType::PopupBonusLevelClearReward;
  } else if (std::exchange(player.isSeansonSpinEventLevelClear, false) && levelEvents) {
    reward = levelEvents->SeasonSpinPopup();
  }
  if (reward == PopupType::PopupNone) return OnEventCloseBonusLevelClearReward();
  PopupManager::Instance().Open(reward, {.onClose = Bind(*this, [this] { OnEventCloseBonusLevelClearReward(); }),
                                         .enableOverlapPopup = true,
                                         .disableBackKey = true});
}

void GameMain::OnEventCloseBonusLevelClearReward() {
  AppEventManager::m_TempBox.adAccessedBy = AdAccessedBy::GameStart_Automatic_Popup;
  if (!levelPopups) return;
  levelPopups->OpenClear(result.score, level->gid, result.stars, result.advancedProgress,
                         Bind(*this, [this] { OnEventWinPopupClose(); }),
                         Bind(*this, [this] { OnEventWinPopupNext(); }));
}

void GameMain::OnEventWinPopupNext() {
  // Levels up to 30 skip the rating; level 31 is the first that can ask. That branch returns
  // early, so no ad is requested along with the question.
  if (level->gid >= ServerDataTable::MAX_LEVEL) {
    SceneControlManager::Instance().LoadScene(SceneType::Lobby);
  } else if (level->gid > kLastLevelWithoutRating && Prefs().GetInt("Rating") == 0) {
    return AskForRating();
  } else {
    OpenPopupGameResult();
  }
  AdNetworkManager::Instance().ShowInterstitialAdOrRewardAd(AdAccessedBy::Level_Clear_Click_Next_Button);
}

void GameMain::AskForRating() {
  // Stored before the popup opens, so whatever the player answers, the question is not put again.
  Prefs().SetInt("Rating", 1);
  const Action goOn = Bind(*this, [this] { OpenPopupGameResult(); });
  const Action rate = Bind(*this, [this] {
    OpenPopupGameResult();
    Platform::Get<IBrowser>().OpenUrl(UIManager::StoreURL());
  });
  PopupManager::Instance().OpenCommonPopup(PopupType::PopupCommonYesNo, Localized("POPUP_RATING_TITLE"),
                                           Localized("POPUP_RATING_DESC"),
                                           {.onClose = goOn, .onOK = rate, .onNegative = goOn});
}

void GameMain::OpenPopupGameResult() {
  if (levelEvents) levelEvents->RefreshLobbyEvents();
  const Action leave = Bind(*this, [this] { OnEventWinPopupClose(); });
  if (!levelPopups || !levelPopups->QueueNextLevel(PlayerDataManager::Instance().CurrentLevelNo, leave)) leave();
}

void GameMain::OnEventWinPopupClose() {
  // The level's routines work on the cells, so they stop before the board is removed.
  StopLevelRoutines();
  BoardManager::main->RemoveBoard();
  GotoGameToLobby();
}

}  // namespace plosk
