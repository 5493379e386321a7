/*
 * Drives a level through routines that wait on shared state. GamePlaySession loops until the goals
 * are met: it sleeps through the player's turn, parks on a loss until a continue, and shuffles
 * when the board has changed since it was last searched. TurnEnd spends a move and starts
 * waitPlayResult, which lets the board act once it is quiet and then hands the turn back through
 * FinishTurn. isTurnResultEnd, the busy counters and eventCount tie these routines together, so a
 * step that leaves one of them unrestored leaves the others waiting.
 */
#include "gameloop/game_main.hpp"

#include "ads/analytics/app_event_manager.hpp"
#include "ads/attribution/adjust_log_event.hpp"
#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/content_assistant.hpp"
#include "board/spawn_strings.hpp"
#include "engine/drawing/camera.hpp"
#include "gameloop/panel/c_panel_game_ui.hpp"
#include "pieces/animation_controller.hpp"
#include "pieces/chips/simple_chip.hpp"
#include "playerdata/stored_count.hpp"
#include "shell/settings/global_setting.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/util/utils.hpp"

namespace plosk {
namespace {

constexpr float kSettleTime = .1f;
constexpr int kFewMoves = 5;
// The free bomb is on offer for so many moves, and again when few are left.
constexpr int kAdBoosterMoves = 3;

void PlayOncePerFrame(SFXIndex sound, int64_t& lastFrame) {
  // The exchange stamps the current frame and yields the previous stamp, so a second call in the
  // same frame finds them equal and stays silent. The stamps start at -1, which lets the first
  // call through.
  if (std::exchange(lastFrame, Time().frame) != Time().frame) SoundSFX::PlayCap(sound);
}

}  // namespace

void GameMain::OnCreated() {
  main = this;
  AdjustLogEvent::LogEvent(AdjustLogEvent::Token().LevelStart);
}

void GameMain::SetScore(int value) {
  score = value;
  CPanelGameUI::Instance()->SetTargetScore(score);
}

// A level's moves come from its table, which may hold millions of them, and each one left at the win pays thousands.
void GameMain::AddScore(int64_t points) { SetScore(SaturatingSum(score, points)); }

void GameMain::SetMoveCount(int value) {
  moveCount = std::max(value, 0);
  CPanelGameUI::Instance()->SetMoveCount(moveCount);
}

void GameMain::IncreaseMoveCount(int count) { SetMoveCount(SaturatingSum(moveCount, count)); }

void GameMain::PlaySoundBlockRemove() { PlayOncePerFrame(SFXIndex::BlockRemove, blockRemoveSoundFrame); }

void GameMain::PlaySoundBlockDrop() { PlayOncePerFrame(SFXIndex::BlockDrop, blockDropSoundFrame); }

Routine GameMain::WaitUntilQuiet() {
  return Utils::WaitFor([this] { return CanIWait(); }, kSettleTime);
}

// --- The level

void GameMain::StartSession(GoalTarget sessionType) {
  StopLevelRoutines();
  LogInfo("StartSession");
  // Jelly levels start with this off, which holds back both the player's turn and waitDynamicBoard
  // until it is switched on.
  Slot::isFirstJellyComplete = sessionType != GoalTarget::Jelly;
  Start(GamePlaySession());
  if (sessionType == GoalTarget::TumbleVale) Start(TumbleValeRoutine());
  Start(ShowingHintRoutine());
  SecondScheduler().Start(FindingSolutionsRoutine());
  bestMove.reset();
  AnimationController::Instance().ProcessAnimation();
}

void GameMain::StopLevelRoutines() {
  // The solution finder runs on the second scheduler and the other routines on this component, so
  // both have to be stopped before a new session starts its own set.
  SecondScheduler().StopAll();
  StopRoutines();
  if (loopSound) Audio().Stop(loopSound);
}

Routine GameMain::GamePlaySession() {
  SetUpGoals();
  while (true) {
    // Going round while the player thinks would find nothing new, and allocate routines in idle frames.
    co_await While([this] { return IsPlayersTurn() && !IsGameSuccess(false) && eventCount <= shuffleOrder; });
    co_await Until([this] { return isPlaying; });
    co_await Until([this] { return CanIWait(); });
    // The second check ends the loop as soon as the last needed item has set out; the wait after
    // the loop then holds the win back until it has arrived.
    if (IsGameSuccess(false) || IsGameSuccess(true)) break;
    // What is still flying may yet win the level: jelly and the road are not counted ahead.
    if (moveCount == 0 && isTurnResultEnd && IsCompletedThrowCollectItem()) {
      using enum GameFailResultReason;
      // A score below the first star's threshold is reported as the reason, ahead of the unmet
      // goals.
      ResultGameLose(score < level->scorePoint.front() ? ScoreNoStar : MissionFailed);
      waitContinue = true;
      // Continue() clears the flag. The loop then resumes where it stood, with the moves granted
      // meanwhile.
      co_await While([this] { return waitContinue; });
    }
    co_await PrepareNextMove();
    co_await NextFrame();
  }
  co_await Until([this] { return IsGameSuccess(false); });
  ResultGameWin();
}

// Brings the board to rest, shuffles if needed, and lets it settle again, since a shuffle sets
// pieces in motion. If eventCount is 8 and the last search was made at 7, the board has changed
// and Shuffle runs; at 8 and 8 it is skipped. A result that is already in ends the routine early.
Routine GameMain::PrepareNextMove() {
  const auto isBetweenTurns = [this] { return CanINextTurn(); };
  co_await Until(isBetweenTurns);
  if (isGameResult) co_return;
  co_await HeldFor(isBetweenTurns, kSettleTime);
  co_await Until([this] { return fillingMilkEffectCount == 0; });
  if (eventCount > shuffleOrder) co_await Shuffle();
  co_await HeldFor(isBetweenTurns, kSettleTime);
}

void GameMain::DoGameContinue() {
  PlayGameBGM();
  Continue();
  failReason = GameFailResultReason::None;
}

void GameMain::Continue() {
  waitContinue = isGameResult = false;
  isPlaying = true;
}

// --- A turn

bool GameMain::IsPlayersTurn() const {
  // The pre-value check closes input once the last goal item is on its way, before it has been
  // counted at the panel.
  return isPlaying && !isGameResult && isTurnResultEnd && CanIWait() && moveCount > 0 && !isConnectedTumbleVale &&
         !IsGameSuccess(true) && Slot::isFirstJellyComplete;
}

void GameMain::TurnStart() {
  Time().targetFrameRate = GlobalSetting::FPS;
  ComboCount = 0;
  BoardManager& board = *BoardManager::main;
  for (MapDataMovingSlot& area : board.boardData->listMovingSlot) area.TurnStartGamePlay();
  for (MapDataRotationSlot& area : board.boardData->listRotationSlot) area.TurnStartGamePlay();
  board.RemoveTutorialOutlineEffect();
}

void GameMain::TurnEnd() {
  bestMove.reset();
  // This must drop before the move is spent: on the last move moveCount reaches 0 at once, and the
  // flag keeps GamePlaySession from calling a loss while the cascades may still win.
  isTurnResultEnd = false;
  SetMoveCount(moveCount - 1);
  ++AppEventManager::m_TempBox.UsedMoveCount;
  // With 20 moves and none added, the third move hides the offer at 17 left, and the fifteenth
  // brings it back at 5.
  if (++usedMoveCount == kAdBoosterMoves) {
    CPanelGameUI::Instance()->SetActiveButtonAdBooster(false);
  } else if (moveCount == kFewMoves) {
    CPanelGameUI::Instance()->SetActiveButtonAdBooster(true);
  }
  Start(waitPlayResult());
}

Routine GameMain::waitPlayResult() {
  co_await NextFrame();
  co_await WaitUntilQuiet();
  // Once the goals are certain to be met or the road is joined, the board's own moves are skipped,
  // but FinishTurn still has to run or the session would wait for this turn for good.
  if (!isGameResult && !isConnectedTumbleVale && !IsGameSuccess(true)) {
    co_await waitDynamicBoard(false);
    if (!isGameResult && moveCount == kFewMoves) co_await ShowTextEffect(SpawnStringEffectType::TextEffect5Move);
  }
  FinishTurn();
}

void GameMain::TurnEndAfterUsingBooster() {
  bestMove.reset();
  BoardManager::main->RemoveTutorialOutlineEffect();
  Start(waitPlayResultAfterUsingBooster());
}

Routine GameMain::waitPlayResultAfterUsingBooster() {
  if (!isGameResult && !isConnectedTumbleVale) {
    isTurnResultEnd = false;
    co_await NextFrame();
    co_await WaitUntilQuiet();
    co_await waitDynamicBoardCommon(false);
  }
  FinishTurn();
  // waitDynamicBoardCommon does not raise eventCount as waitDynamicBoard does, so it is raised
  // here to have the board searched again.
  EventCounter();
  TurnStart();
}

void GameMain::FinishTurn() {
  // Bonus time keeps its frame rate; otherwise the rate drops while the player thinks, and
  // TurnStart raises it again.
  if (!isBonusTime) Time().targetFrameRate = GlobalSetting::LOW_FPS;
  isTurnResultEnd = true;
}

// --- The board's answer to a move

Routine GameMain::waitDynamicBoard(bool firstMove) {
  co_await Until([] { return Slot::isFirstJellyComplete; });
  if (!isGameResult) {
    // Each step is awaited before the next begins, so bags, slimes and chameleons act on the board
    // as the previous step left it. The lists are read after those waits, not before.
    co_await waitDynamicBoardCommon(firstMove);
    if (!BoardManager::main->listPastryBag.empty()) co_await DoShotPastryBag();
    if (!BoardManager::main->listSlime.empty()) co_await DoBreedingSlime();
    if (!firstMove) co_await DoChameleonChangeColor();
  }
  EventCounter();
}

// When forced, as for the opening moves, just the moving and rotating areas act; rails, crows and
// candy factories sit out.
Routine GameMain::waitDynamicBoardCommon(bool moveBoardForce) {
  if (isConnectedTumbleVale || isGameResult) co_return;
  const Ref<BoardManager> board = BoardManager::main;
  if (!moveBoardForce && !board->listRailStartSlot.empty()) co_await DoMoveRailBoard();
  if (!board->boardData->listMovingSlot.empty()) co_await DoMoveBoard(moveBoardForce);
  if (!board->boardData->listRotationSlot.empty()) co_await DoRotationBoard(moveBoardForce);
  if (!moveBoardForce && !board->listCrowBlock.empty()) co_await DoMoveCrow();
  if (!moveBoardForce && !board->listCandyFactory.empty()) co_await DoBombCandyFactory();
  // The cells have shifted, so a hint found earlier may point at pieces that are no longer there.
  SetBestMovesNull();
}

Routine GameMain::DoChameleonChangeColor() {
  constexpr float kChangeTime = .8f;
  // A function rather than a stored list: pieces may be crushed during the waits below, so the
  // chips are gathered afresh before they are used.
  const auto plainPieces = [] { return BoardManager::main->slotGroup->GetAllInChildren<SimpleChip>(); };
  const auto isChameleon = [](const SimpleChip* chip) { return chip->subType == SimpleChipSubType::Chameleon; };
  if (SimpleChip::ChameleonsAlive() == 0 || std::ranges::none_of(plainPieces(), isChameleon)) co_return;

  // Slimes stop and resume play too, and their step ends before they do.
  co_await Until([this] { return spreadingBlockerCount == 0; });
  co_await WaitUntilQuiet();
  if (isGameResult) co_return;
  // Input stays closed while colours change. The pause is taken only if a chip reports a change
  // through the flag, and play reopens unless a result came in meanwhile.
  isPlaying = chameleonColorChanged = false;
  for (SimpleChip* chip : plainPieces()) chip->DoDynamic();
  if (chameleonColorChanged) co_await Seconds(kChangeTime);
  isPlaying = !isGameResult;
  co_await WaitUntilQuiet();
}

Routine GameMain::ShowTextEffect(SpawnStringEffectType effectTextType) {
  constexpr float kTextTime = .9f, kPartyTextTime = 2, kFinaleTime = 2.2f;
  const Ref<Node> slotGroup = BoardManager::main->slotGroup;
  // Leaves before animate is raised, so the counter stays balanced.
  if (!slotGroup) co_return;
  const bool isParty = effectTextType == SpawnStringEffectType::TextEffectSweetParty;

  SoundSFX::Play(SFXIndex::SlidePopupShow);
  SoundSFX::Play(SFXIndex::SlidePopupHide, {.delay = kTextTime});
  if (isParty) SoundSFX::Play(SFXIndex::SweetFestivalStart);
  if (effectTextType == SpawnStringEffectType::TextEffectShuffle) SoundSFX::Play(SFXIndex::Shuffle);

  // Counts as busy until the text is gone, which keeps CanIWait false and holds the next move
  // back.
  ++animate;
  const Ref<Node> shown = SpawnStringEffect::GetSpawnEffectObject(effectTextType, Camera::Main().centre);
  co_await NextFrame();
  if (isParty) {
    const Vec2 bottomRow = slotGroup->Position() - Vec2(0, 4 * BoardManager::slotoffset);
    ContentAssistant::main->GetItem("Eff_Finale", bottomRow).DestroyAfter(kFinaleTime);
  }
  const float seconds = isParty ? kPartyTextTime : kTextTime;
  Pool::DespawnAfter(*shown, seconds);
  co_await Seconds(seconds);
  --animate;
}

}  // namespace plosk
