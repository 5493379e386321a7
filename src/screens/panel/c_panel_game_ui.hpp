#pragma once

#include <array>
#include <span>

#include "board/records/map_data.hpp"
#include "engine/scene.hpp"

namespace plosk {

class Text;
enum class SpawnStringEffectType;

// The panel around the board: moves, score, stars, goals and boosters.
// TODO(screens): build it; this is the least that the board and the level controller ask of it.
class CPanelGameUI : public Component {
 public:
  enum class GameCameraMaskingType { TumbleVale, Digging };

  CPanelGameUI();

  // Null outside the game scene.
  static CPanelGameUI* Instance() { return instance; }

  void Reset(int startScore, int moveCount, const std::array<int, 3>& starPosition,
             std::span<const MapDataCollectBlock> collectBlocks, int gid);
  void SetMoveCount(int moves);
  void SetTargetScore(int score);
  // Fills the gauges at once, and sets GameMain::StarPoint.
  void UpdateStarPoint(int score);
  void HideScore();
  void UpdateCollect(CollectBlockType /*type*/, int /*count*/) {}
  void UpdateTextBoosterCount() {}
  void SetActiveButtonAdBooster(bool /*active*/) {}
  void ShowUITween() {}
  void HideUITween() {}
  void ThrowPurchasedItemEffect(SpawnStringEffectType effectType, int numOfItem, bool gameContinue);
  void ThrowPurchasedItemEffectForDigging(SpawnStringEffectType effectType, int numOfItem, Vec2 /*startPos*/,
                                          bool gameContinue) {
    ThrowPurchasedItemEffect(effectType, numOfItem, gameContinue);
  }

  // Where the middle of the board and a goal's icon are, in the board's world.
  Vec2 GetBoardPosition() const { return {}; }
  Vec2 GetCollectObjectGameCameraPosition(CollectBlockType /*type*/) const { return node.ToWorld({0, 420}); }

  // The mask hides whatever lies outside the board's area.
  void InitGameCameraMasking(GameCameraMaskingType /*type*/) {}
  void EnableGameCameraMasking(GameCameraMaskingType /*type*/) {}
  void DisableGameCameraMasking() {}

  Ref<Node> ObjTouchToSkipEndBonusTime;

 private:
  static inline Ref<CPanelGameUI> instance;

  Ref<Text> moveLabel, scoreLabel;
  std::array<int, 3> starScores{};
};

}  // namespace plosk
