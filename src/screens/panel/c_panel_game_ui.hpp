#pragma once

#include "board/records/goal_types.hpp"
#include "engine/scene.hpp"

namespace plosk {

// The panel around the board: moves, score, stars, goals and boosters.
// TODO(screens): build it; this is what the board asks of it.
class CPanelGameUI : public Component {
 public:
  enum class GameCameraMaskingType { TumbleVale, Digging };

  // Null outside the game scene.
  static CPanelGameUI* Instance();

  // Where the middle of the board and a goal's icon are, in the board's world.
  Vec2 GetBoardPosition() const;
  Vec2 GetCollectObjectGameCameraPosition(CollectBlockType type) const;

  // The mask hides whatever lies outside the board's area.
  void InitGameCameraMasking(GameCameraMaskingType type);
  void EnableGameCameraMasking(GameCameraMaskingType type);
  void DisableGameCameraMasking();
};

}  // namespace plosk
