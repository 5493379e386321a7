/*
 * Reports the course of a level: start, clear, failure, reset, shuffles and the popup that follows
 * a clear. Most figures about the current game are read from the manager's shared m_TempBox, which
 * must therefore be filled before a sender is called and not reset until the last one has run. The
 * two clear events share one builder, and the small text helpers turn the box's state codes into
 * the labels sent.
 */
#include "ads/analytics/events/catalogue.hpp"
#include "engine/services/preferences.hpp"

namespace plosk {

namespace {

// A read-only alias, not a copy, so the helpers see the current values. Code that changes the box
// goes through m_TempBox instead.
const AppEventTempBox& box = AppEventManager::m_TempBox;

// Whole seconds since the game start, rounded to the nearest: 61.6 becomes 62. If the clock was
// set back during the level the difference is negative, and 0 is sent.
int PlayTime() {
  return std::max(static_cast<int>(std::round(TotalSeconds(Clock().Now() - box.dateTimeGameStart))), 0);
}

// Three states: 0 means the question does not apply, 1 is yes, and other values are no.
std::string AreaTutorial() { return box.didAreaTutorialPlay == 0 ? "N/A" : GetYesOrNo(box.didAreaTutorialPlay == 1); }

// 0 means the player did not quit and -1 that he quit; other values stand for quitting by retry.
std::string DidPlayerQuit() { return box.didPlayerQuit == 0 ? "NO" : box.didPlayerQuit == -1 ? "YES" : "YES-retry"; }

// Clear is tested first, then the quit button; the remaining reasons all count as a failure.
std::string FinishedLevelAs(GameFailResultReason reason) {
  if (reason == GameFailResultReason::Clear) return "Cleared";
  return reason == GameFailResultReason::UserManualQuitButton ? "Dropped" : "Failed";
}

// Common base of both clear events. Name and valueToSum are parameters because one event sums
// stars and the other the score; the rest is the same.
AppEvent ClearEvent(std::string name, int valueToSum, int gid, int stars, int score, int movesLeft) {
  constexpr size_t kNamedBoosters = 5;
  AppEvent event{.name = std::move(name),
                 .valueToSum = valueToSum,
                 .own = {{"GAME_RESULT_NUMBER_OF_STARS", stars},
                         {"GAME_RESULT_SCORE", score},
                         {"PREVIOUSLY_PLAYED_COUNT", box.prevGamePlayCount},
                         {"PREVIOUS_RECORD_NUMBER_OF_STARS", box.prevGameStar},
                         {"NUMBER_OF_MOVES_LEFT", movesLeft}},
                 .gid = gid,
                 .level = {LEVEL_NUMBER, LEVEL_GAME_MODE, IS_FIRST_CLEAR, LEVEL_PLAY_TYPE},
                 .common = {PREVIOUSLY_FAIL_COUNT, NUMBER_OF_ITEMS_USED, PLAYER_LIFE_REMAINS, TIME_STAMP_DAY,
                            TIME_STAMP_TIME_IN_A_DAY}};
  // Works on a copy, since the resize must not alter the list kept in the box, which other events
  // still read.
  std::vector<BoosterType> used = box.listUsedBoosterOrder;
  // Brings the list to exactly five entries, so that ITEM_TYPE_USED_1 to ITEM_TYPE_USED_5 are
  // always present. With two boosters used, entries 3 to 5 hold NONE; with seven, the last two are
  // dropped.
  used.resize(kNamedBoosters, BoosterType::NONE);
  for (size_t i = 0; i < used.size(); ++i) event.own[fmt::format("ITEM_TYPE_USED_{}", i + 1)] = GetBoosterName(used[i]);
  return event;
}

}  // namespace

// The earlier records come from the box, so they have to be loaded for this level before the start
// is reported.
void AppEventManager::SendAppEventLevelStart(int gid, bool partyTimeOn) {
  SendAppEvent({.name = "LEVEL_STARTED_M",
                .own = {{"PREVIOUSLY_PLAYED_COUNT", box.prevGamePlayCount},
                        {"PREVIOUS_RECORD_NUMBER_OF_STARS", box.prevGameStar},
                        {"PREVIOUS_RECORD_HIGH_SCORE", box.prevGameBestScore},
                        {"IS_WINNING_STREAK_EVENT_ON", partyTimeOn ? 1 : 0}},
                .gid = gid,
                .level = {LEVEL_NUMBER, LEVEL_GAME_MODE, LEVEL_PLAY_TYPE},
                .common = {PREVIOUSLY_CLEARED_COUNT, PREVIOUSLY_FAIL_COUNT, PLAYER_COIN_BALANCE_BEFORE_EVENT, PLATFORM,
                           PLAYER_LIFE_REMAINS, PLAYER_DAYS_SINCE_INSTALL, TIME_STAMP_DAY, TIME_STAMP_TIME_IN_A_DAY}});
}

void AppEventManager::SendAppEventLevelClear(int gid, int getStarCount, int getScore, int remainMoveCount) {
  SendAppEvent(ClearEvent("LEVEL_CLEARED_M", getStarCount, gid, getStarCount, getScore, remainMoveCount)
                   .With({{"PLAYTIME_IN_SECONDS", PlayTime()}, {"AREA_TUTORIAL", AreaTutorial()}}));
}

void AppEventManager::SendAppEventLevelClearScore(int gid, int getStarCount, int getScore, int remainMoveCount) {
  // Must still be the record from before this game. If the box were updated with the new score
  // first, the strict comparison below would never report a high score.
  const int best = box.prevGameBestScore;
  SendAppEvent(ClearEvent("LEVEL_CLEAR_SCORE_M", getScore, gid, getStarCount, getScore, remainMoveCount)
                   .With({{"IS_HIGH_SCORE", best == 0 ? "N/A" : GetYesOrNo(best < getScore)}}));
}

void AppEventManager::SendAppEventLevelFail(int gid, int getScore, int remainMoveCount,
                                            std::span<const int> goalsLeft) {
  const int left = SumOf(goalsLeft);
  SendAppEvent({.name = "LEVEL_FAILED_M",
                .valueToSum = box.totalCollectCount > 0 ? 1 - static_cast<double>(left) / box.totalCollectCount : 100,
                .own = {{"LEVEL_OBJECTIVE_LEFT", left},
                        {"GAME_RESULT_SCORE", getScore},
                        {"PLAYTIME_IN_SECONDS", PlayTime()},
                        {"NUMBER_OF_MOVES_LEFT", remainMoveCount},
                        {"DID_PLAYER_QUIT", DidPlayerQuit()},
                        {"AREA_TUTORIAL", AreaTutorial()}},
                .gid = gid,
                .level = {LEVEL_NUMBER, LEVEL_GAME_MODE, LEVEL_PLAY_TYPE},
                .common = {NUMBER_OF_ITEMS_USED, PLAYER_LIFE_REMAINS, TIME_STAMP_DAY, TIME_STAMP_TIME_IN_A_DAY}});
}

void AppEventManager::SendAppEventLevelResetWithoutUsingMove(int gid) {
  SendAppEvent({.name = "LEVEL_RESET_WITHOUT_USING_MOVE_M",
                .gid = gid,
                .level = {LEVEL_NUMBER, LEVEL_GAME_MODE},
                .common = {PLAYER_COIN_BALANCE_BEFORE_EVENT, PLATFORM, PLAYER_LIFE_REMAINS, DID_PLAYER_EVER_PAY,
                           PLAYER_DAYS_SINCE_INSTALL, PLAYER_DAYS_SINCE_LAST_SESSION_END}});
}

void AppEventManager::SendAppEventMISCUnMatchedMove(GameFailResultReason resultReason, int gid) {
  const int count = box.GameUnMatchedMoveBlockCount;
  // Games without an unmatched move send nothing, so the number of events is the number of games
  // in which it happened.
  if (count == 0) return;
  SendAppEvent({.name = "MISC_PERFORM_UNMATCHED_MOVE_M",
                .valueToSum = count,
                .own = {{"HOW_MANY_TIMES", count},
                        {"FINISHED_LEVEL_AS", FinishedLevelAs(resultReason)},
                        {"USED_HOW_MANY_MOVES", box.UsedMoveCount}},
                .gid = gid,
                .level = {LEVEL_NUMBER},
                .common = {PLAYER_DAYS_SINCE_INSTALL, PLAYER_LEVEL_HIGHEST_PLAYABLE, PLAYER_DAYS_SINCE_LAST_LOGIN,
                           PLAYER_TOTAL_SPENT_IN_DOLLAR, PLAYER_TOTAL_PURCHASE_COUNT}});
}

void AppEventManager::SendAppEventShuffleOccurred(int gid, bool isClearStage, int shuffleCount) {
  SendAppEvent({.name = "MISC_SHUFFLE_OCCURRED_M",
                .valueToSum = shuffleCount,
                .own = {{"HOW_MANY_TIMES", shuffleCount}, {"DID_CLEAR", GetYesOrNo(isClearStage)}},
                .gid = gid,
                .level = {LEVEL_NUMBER, LEVEL_PLAY_TYPE, LEVEL_GAME_MODE, IS_THIS_LEVEL_EVER_CLEARED},
                .common = {NUMBER_OF_ITEMS_USED, TIME_STAMP_DAY, TIME_STAMP_TIME_IN_A_DAY}});
}

// Records the first failure both in the preferences, which outlast the session, and in the box. It
// does not check either flag itself, so the caller has to make sure that this is the first
// failure.
void AppEventManager::SendAppEventFirstTimeLevelFailed(int gid) {
  Prefs().SetInt("FirstLevelFail", 1);
  m_TempBox.IsFirstLevelFail = true;
  SendAppEvent({.name = "FIRST_TIME_LEVEL_FAILED_M",
                .valueToSum = gid,
                .gid = gid,
                .level = {LEVEL_NUMBER},
                .common = {PLAYER_DAYS_SINCE_INSTALL, PLAYER_DAYS_SINCE_LAST_LOGIN, PLAYER_LEVEL_HIGHEST_PLAYABLE,
                           DID_PLAYER_EVER_PAY, IS_FIRST_SESSION, SESSION_TIME_IN_SECONDS, SESSION_COUNT_PLAY}});
}

void AppEventManager::SendAppEventPopupLevelCleared() {
  const StageClearPopupClosedAction action = box.stageClearedPopupClosedAction;
  // None means that no closing action was recorded, so there is nothing to report.
  if (action == StageClearPopupClosedAction::None) return;
  SendAppEvent({.name = "POPUP_LEVEL_CLEARED",
                .valueToSum = 0,
                .own = {{"PLAYER_ACTION", action == StageClearPopupClosedAction::Close ? "X" : Label(action)},
                        {"PREVIOUSLY_PLAYED_COUNT", box.prevGamePlayCount}}});
}

}  // namespace plosk
