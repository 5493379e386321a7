#pragma once

#include "board/records/goal_types.hpp"
#include "engine/core/geometry.hpp"

namespace plosk {

enum class SpawnStringEffectType;

// What the board and its pieces ask of the panel around them. The game loop registers one at start
// (BoardManager::levelPanel), which answers for the panel of the level in play.
class LevelPanel {
 public:
  enum class GameCameraMaskingType { TumbleVale, Digging };

  virtual ~LevelPanel() = default;
  // Where the middle of the board and a goal's icon are, in the board's world.
  virtual Vec2 GetBoardPosition() const = 0;
  virtual Vec2 GetCollectObjectGameCameraPosition(CollectBlockType type) const = 0;
  // The mask hides whatever lies outside the board's area.
  virtual void EnableGameCameraMasking(GameCameraMaskingType type) = 0;
  virtual void DisableGameCameraMasking() = 0;
  // The moves fly from there to the counter, and count once they reach it.
  virtual void ThrowPurchasedItemEffectForDigging(SpawnStringEffectType effectType, int numOfItem, Vec2 startPos,
                                                  bool gameContinue) = 0;
  virtual void UpdateTextBoosterCount() = 0;
};

}  // namespace plosk
