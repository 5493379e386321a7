#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "board/records/goal_types.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/scene.hpp"
#include "gameloop/rules/move_finder.hpp"
#include "playerdata/words/game_fail_result_reason.hpp"

namespace plosk {

class Camera;
class Chip;
class LevelEvents;
class LevelPopups;
class MapData;
class Pool;
enum class PopupType;
enum class SpawnStringEffectType;

// One number for each CollectBlockType.
using GoalCounts = std::array<int, ToInt(CollectBlockType::Max)>;

// What playWithBuffItems can give. The server's event records use these numbers.
namespace Buff {
inline constexpr int kCandy = 2, kHBomb = 3, kVBomb = 4, kSimpleBomb = 5, kRainbow = 6, kMoves = 12;
}  // namespace Buff

// Runs one level from its start to its result. Every effect announces itself in the busy counters, and the turn goes
// on once they are all back at zero.
class GameMain : public Component {
 public:
  static inline Ref<GameMain> main;
  // Registered at start by the areas above the level.
  static inline LevelEvents* levelEvents = nullptr;
  static inline LevelPopups* levelPopups = nullptr;

  static constexpr float BounceTweenTime = .3f;
  static constexpr float BlockDropDelayTime = .15f;
  static constexpr float CrowMovingTime = .583f;

  Ref<Camera> UIGameCamera;
  Ref<Camera> GameEffectCamera;

  void OnCreated() override;

  // --- Busy counters. Whoever raises one lowers it again.

  // Swaps, combinations, board mechanics and full-screen texts.
  int animate = 0;
  // Pieces being crushed, pieces in motion, and rolling candies.
  int matching = 0;
  int gravity = 0;
  int rolling = 0;
  int fillingMilkEffectCount = 0;
  // Bought moves and goal items on their way to the panel.
  int throwingMoveEffectCount = 0;
  int throwingCollectItemCount = 0;
  int SpewingCandyFactoryCount = 0;

  bool CanIMatch() const { return animate == 0 && gravity == 0 && rolling == 0; }
  bool CanIAnimate() const { return gravity == 0 && matching == 0 && rolling == 0; }
  // The board is idle, though goal items may still be flying.
  bool CanIWait() const { return IsStill() && fillingMilkEffectCount == 0 && throwingMoveEffectCount == 0; }
  bool CanINextTurn() const { return isTurnResultEnd && IsStill(); }
  bool CanIShuffle() const {
    return CanINextTurn() && fillingMilkEffectCount == 0 && !isLockDrop && !isJustGenerateChip;
  }
  bool CanIGravity() const { return !isLockDrop && (animate == 0 || gravity > 0); }
  bool IsCompletedThrowCollectItem() const { return throwingCollectItemCount == 0; }
  bool CanISpewCandyFactory() const { return SpewingCandyFactoryCount == 0; }
  // Ends once the board has been idle for a moment, so that a gap between two cascades does not count.
  Routine WaitUntilQuiet();

  // --- The level and its turns (game_main.cpp)

  // Off after a result, and while the board rearranges itself.
  bool isPlaying = false;
  // The level has been won, lost or quit.
  bool isGameResult = false;
  bool isTurnResultEnd = true;
  bool isLockDrop = false;
  bool isJustGenerateChip = false;
  bool IsMovingNextMap = false;
  // A booster has been used in this level.
  bool IsGettingItem = false;
  std::array<int, 8> UsedBoosterCount{};

  // Null until the level has started.
  const MapData* Level() const { return level.get(); }
  // The setters tell the panel.
  int Score() const { return score; }
  void SetScore(int value);
  // Stops at the largest score that can be kept, rather than wrapping round to a negative one.
  void AddScore(int64_t points);
  int MoveCount() const { return moveCount; }
  void SetMoveCount(int value);
  // Stops at the most moves that a count can hold, which a level's table may give it.
  void IncreaseMoveCount(int count);
  // The panel sets it as the score passes each star.
  int StarPoint = 0;
  // Matches resolved in this turn.
  int ComboCount = 0;

  // Goes up whenever the available moves may have changed.
  int eventCount = 0;
  void EventCounter() { ++eventCount; }
  // A stamp for pieces being swapped. A match leaves its special piece where the latest stamp is.
  int GetMovementID() { return ++lastMovementId; }

  // The level waits for a move.
  bool IsPlayersTurn() const;
  void TurnStart();
  // Spends a move, and lets the board act once it has come to rest.
  void TurnEnd();
  // Spends no move; pastry bags and slimes do not act.
  void TurnEndAfterUsingBooster();
  // Resumes a lost level that has been given more moves, with its music.
  void DoGameContinue();
  // Lets play go on after a stop: a continue, or the road's opening look at its milk.
  void Continue();

  // At most once a frame each.
  void PlaySoundBlockRemove();
  void PlaySoundBlockDrop();

  // --- Starting a level (game_main_start.cpp)

  // The player took the next level through an advertisement, and gets three more moves in it.
  static inline bool rewardMove3ByADStart = false;
  // The board is making its opening moves, or the starting gifts are being placed.
  bool isFirstBoardSetting = false;

  // The level was started from the editor, and leads back to it.
  static bool IsTestPlay();
  // Reports that a level is being launched.
  static void CompleteGameStart();
  void StartProto(int gid);
  void StartProto(std::shared_ptr<MapData> mapData);
  // For the board: before it builds a level's first board, and before it builds any.
  static void Reset();
  static void ResetBoard() { main->fillingMilkEffectCount = 0; }
  // Once the board is idle, turns a random plain piece into the Buff's special piece, or sends so many moves.
  Routine playWithBuffItems(int buffID, int moves = 0);

  // --- Goals (game_main_goals.cpp)

  // What is still to arrive at the panel, which decides the win; and what is still to set out, which stops input.
  GoalCounts countOfEachTargetCount{};
  GoalCounts countOfEachTargetCountPreValue{};
  int targetBringDownCount = 0;
  int targetBringDownRemainCount = 0;
  int createdBringDownCount = 0;
  // Crackers begin to drop once the milk has risen to the row of the highest exit.
  int curOreoMilkHeight = 0;
  int targetOreoMilkHeight = 0;
  bool canMakeOreoCracker = false;

  bool IsGameSuccess(bool isPreValueCheck) const;
  // An item has set out.
  void PrevThrowCollectItem(CollectBlockType type);
  // An item counts; with `countPrevValue`, one that never flew.
  void DecreaseCollect(CollectBlockType type, bool countPrevValue);
  // A plain piece was crushed, or a special one made. A token flies if the goal still wants one.
  void DecreaseCollectCandy(Vec2 startPos, int id);
  void DecreaseCollectMakeSpecialBlock(CollectBlockType type, Vec2 startPos, int id);
  // Flies the item to its counter, counts it there and gives it back to its pool, or destroys it if it has none.
  void ThrowCollectItem(Node& item, CollectBlockType type, float startDelay = 0);
  static float CalculateThrowingTime(Vec2 startPos, Vec2 targetPos);
  // Frees the figure buried under the cell, if nothing covers it any more.
  void CheckRescueGingerMan(int x, int y);

  // --- The road (game_main_road.cpp)

  // Milk joins the gates and no friend is left to rescue; milk has reached the exit.
  bool isConnectedTumbleVale = false;
  bool isConnectedOnlyTumbleVale = false;

  // --- Hint and shuffle (game_main_hint.cpp, game_main_shuffle.cpp)

  // The eventCount at which the board was last searched for a move.
  int shuffleOrder = 0;
  int shuffleOccurredCount = 0;

  // The live board, as the rules see it.
  static BoardSnapshot Snapshot();
  void SetBestMovesNull() { bestMove.reset(); }
  // Calls back only if the board was ready and has been shuffled.
  Routine ShuffleBooster(Action onShuffled = {});

  // --- What the board does between moves (board/mechanics/, with the board whose cells they move)

  // Off during the level's opening moves, and for the rest of a turn in which a jail was broken.
  bool canMakeChocolateJail = false;
  int magicalCrowHitCount = 0;
  // Slimes and pastry bags at work just now.
  int spreadingBlockerCount = 0;
  // Lets full candy factories spread: open only in the step of the turn's end that waits for them.
  bool canBombCandyFactory = false;
  bool chameleonColorChanged = false;

  void ActiveNumberChocolate(int inOrder);

  // --- The result (game_main_win.cpp, game_main_loss.cpp)

  bool isBonusTime = false;
  // The result has been handed to the result screens.
  bool outOfGame = false;
  // None until the level is decided, and again after a continue; Clear for a win.
  GameFailResultReason failReason = GameFailResultReason::None;
  // The one continue by advertisement has been taken.
  bool alredyGetMoveByAD = false;

  void SkipGameEndBonus();
  // Opens the clear popup, after whatever reward came first.
  void OnEventCloseBonusLevelClearReward();
  PopupType GetGameOverPoupupType() const;
  // Asks whether to leave the level.
  void OnPressButtonExit();
  void OnEventExitYes();
  void OnEventGameRetry();

 private:
  bool IsStill() const { return animate == 0 && CanIAnimate(); }

  // game_main.cpp
  void StartSession(GoalTarget sessionType);
  void StopLevelRoutines();
  Routine GamePlaySession();
  Routine PrepareNextMove();
  Routine waitPlayResult();
  Routine waitPlayResultAfterUsingBooster();
  void FinishTurn();
  Routine waitDynamicBoard(bool firstMove);
  Routine waitDynamicBoardCommon(bool moveBoardForce);
  Routine DoChameleonChangeColor();
  Routine ShowTextEffect(SpawnStringEffectType effectTextType);

  // game_main_start.cpp
  void PlayGoalSound();
  static void PlayGameBGM();
  void OpenStartMessage();
  void OnMessageStartCompleted();
  void ProcessAfterOnMessageStartCompleted();
  Routine firstDyanmicBoard();
  Routine UsePreBoosters();

  // game_main_matches.cpp
  Routine FindingSolutionsRoutine();
  void MatchSolution(const Solution& solution);
  void IncCombo();

  // game_main_goals.cpp
  void SetUpGoals();
  float NextThrowOffset();
  Routine WaitCompleteThrowCollectItem(Ref<Node> item, CollectBlockType type, float wait, bool counts);
  Routine AnimateRescueGingerManObject(Ref<Node> figure, bool isLying);

  // game_main_road.cpp
  Routine TumbleValeRoutine();
  Routine waitConnectedTumbleVale();

  // game_main_hint.cpp, game_main_shuffle.cpp
  Routine ShowingHintRoutine();
  void ShowHint();
  void ShowHintLookAtMeEffect(BoardPosition cell);
  Routine Shuffle();
  bool Reshuffle();

  // The board's own moves: board/mechanics/rail_step.cpp, moving_areas.cpp, rotating_areas.cpp, blocker_turns.cpp
  Routine DoMoveRailBoard();
  Routine DoMoveBoard(bool firstMove);
  Routine DoRotationBoard(bool firstMove);
  Routine DoMoveCrow();
  Routine DoShotPastryBag();
  Routine DoBreedingSlime();
  Routine DoBombCandyFactory();

  // game_main_win.cpp
  void ResultGameWin();
  Routine ProcessSweetFestival();
  Routine SpendMovesOnBombs();
  void CashInMoves(int count);
  void PopupOpenWin();
  void OpenClearPopup();
  void OnEventWinPopupNext();
  void AskForRating();
  void OpenPopupGameResult();
  void OnEventWinPopupClose();

  // game_main_loss.cpp
  void EndPlay(GameFailResultReason reason);
  bool IsOnCurrentLevel() const;
  static void SetFailStreak(int losses);
  void ResultGameLose(GameFailResultReason reason);
  Routine PopupFiveMoveMore();
  void PopupOpenLose();
  void AppEventGameFail();
  void ForceQuitProgress(bool isExitRetry);
  static void GotoGameToLobby();
  static void BackToMapTool();

  // Losses in a row, over all levels.
  static constexpr const char* kCountFailStreakKey = "CountFailStreak";
  // Retries since the last forced advertisement.
  static inline int retryCount = 0;
  // A veteran who has never paid sees one interstitial a run as a level starts.
  static inline bool showForceAD = true;
  static void ShowForcedInterstitial();
  // Tells analytics how the level ended. `reason` is Clear, UserManualQuitButton, or Other for a loss.
  void ReportResult(GameFailResultReason reason) const;

  // Stays the level in play when MapData::main moves on to the next one.
  std::shared_ptr<MapData> level;
  int score = 0;
  int moveCount = 0;
  int usedMoveCount = 0;
  // The moves that were left at the win.
  int remainMoveCount = 0;
  int lastMovementId = 0;
  bool waitContinue = false;
  bool isCollectMode = false;
  // The move that this turn's hints show.
  std::optional<Move> bestMove;
  RoutineHandle festival;
  SoundHandle loopSound;
  // The win as it was stored.
  struct {
    int score = 0;
    int stars = 0;
    bool advancedProgress = false;
  } result;

  // The frames in which these last happened.
  int64_t blockRemoveSoundFrame = -1;
  int64_t blockDropSoundFrame = -1;
  int64_t throwingFrame = -1;
  // Items sent in that frame.
  int throwingIntervalCount = 0;
};

}  // namespace plosk
