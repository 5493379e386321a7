#pragma once

#include "board/level_panel.hpp"
#include "board/records/map_data.hpp"
#include "shell/ui/c_panel.hpp"

namespace plosk {

class Image;
class InGameUIOrientationPortrait;
enum class BoosterType;
enum class ItemEarnedBy;
enum class SpawnStringEffectType;

// The panel around the board: moves, score, stars, goals and boosters. The level tells it what to show; it alone
// awards the stars, and its throws deliver bought moves. Every level gets a new one.
class CPanelGameUI : public CPanel {
 public:
  using GameCameraMaskingType = LevelPanel::GameCameraMaskingType;

  CPanelGameUI();

  // Null outside the game scene.
  static CPanelGameUI* Instance() { return instance; }

  // --- The display (c_panel_game_ui.cpp)

  void Reset(const MapData& level, int moveCount);
  void SetMoveCount(int moves);
  // The score on display counts up to it.
  void SetTargetScore(int score);
  // Fills the gauges at once, and sets GameMain::StarPoint.
  void UpdateStarPoint(int score);
  void HideScore();
  void UpdateCollect(CollectBlockType type, int count);
  void UpdateTextBoosterCount();
  void ShowUITween();
  void HideUITween();

  // Where the middle of the board and a goal's icon are, in the board's world.
  Vec2 GetBoardPosition() const;
  Vec2 GetCollectObjectGameCameraPosition(CollectBlockType type) const;
  // The world y of the bottom of the move counter and the card beside it.
  float HeaderBottom() const;

  // The mask hides whatever lies outside the board's area.
  void EnableGameCameraMasking(GameCameraMaskingType type);
  void DisableGameCameraMasking() { ObjBGMask.DestroyChildren(); }

  void OnPressTouchToSkipGameEndBonus();

  Ref<Node> ObjTouchToSkipEndBonusTime;

  // --- Gifts and purchases (c_panel_game_ui_gifts.cpp)

  // The moves count once they reach the counter; with `gameContinue` a lost level then goes on.
  void ThrowPurchasedItemEffect(SpawnStringEffectType effectType, int numOfItem, bool gameContinue);
  void ThrowPurchasedItemEffectForDigging(SpawnStringEffectType effectType, int numOfItem, Vec2 startPos,
                                          bool gameContinue);
  // The boosters are the player's at once; their button shows them when they reach it.
  void ThrowPurchasedBoosterItemEffect(SpawnStringEffectType effectType, BoosterType boosterType, int numOfItem,
                                       ItemEarnedBy earnedBy);

  // The offer of a line bomb for watching an advertisement. It can be taken once in a level.
  void SetActiveButtonAdBooster(bool active);
  void OnPressAdBooster();
  void OnAdBoosterResult(bool watched);

  void OnStart() override;

 protected:
  void TickClip() override;

 private:
  void BuildAdBoosterButton();
  void BuildSkipPrompt();
  void ShowScore(int score);
  Routine BuyEffect(SpawnStringEffectType effectType, int count, Vec2 startPos, Ref<Node> target, Action onArrival);
  Routine PlaceAdBomb();

  static inline Ref<CPanelGameUI> instance;

  Node& ObjBGMask;
  InGameUIOrientationPortrait& varPortrait;
  int currentScore = 0, oldScore = 0, targetScore = 0;
  // How far the count-up has come, from 0 to 1.
  float lerpScoreTimeDuration = 0;
  int flyingBoosterCount = 0;

  Ref<Node> ObjButtonAdBooster;
  Ref<Image> ImageAdBoosterIcon;
  bool pressedAdBooster = false;
  bool adBoosterHBomb = false;
};

// The panel, and the pooled effects that only it uses.
void AddPanelTemplates(Templates& templates);

}  // namespace plosk
