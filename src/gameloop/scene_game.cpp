#include "gameloop/scene_game.hpp"

#include "ads/ad_network_manager.hpp"
#include "board/board_manager.hpp"
#include "engine/drawing/camera.hpp"
#include "gameloop/game_main.hpp"
#include "shell/resources/game_pools.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/settings/global_setting.hpp"

namespace plosk {

Routine SceneGame::OnSceneShow() {
  Time().targetFrameRate = GlobalSetting::LOW_FPS;
  SceneControlManager& scenes = SceneControlManager::Instance();
  // The player works the ad meanwhile; the board takes no input until the level has begun.
  scenes.SetInputDuringChange(AdNetworkManager::Instance().IsFullScreenShowing());
  co_await While([] { return AdNetworkManager::Instance().IsFullScreenShowing(); });
  scenes.SetInputDuringChange(false);
  if (GameMain::IsTestPlay()) {
    GameMain::main->StartProto(MapData::main);
  } else {
    GameMain::main->StartProto(MapData::main->gid);
  }
  AdNetworkManager::Instance().HideBanner();
  co_await NextFrame();
}

void SceneGame::OnSceneHideStart() {
  BoardManager::main->RemoveBoard();
  // What this level needed at once stays ready for the next one.
  for (Pool* pool : {&GamePools::PoolGameEffect(), &GamePools::PoolGameBlocks()}) {
    pool->DespawnAll();
    pool->ReleaseSpares();
  }
}

// A blast may still be shaking the camera.
void SceneGame::OnSceneHideEnd() {
  Camera::Main().node.KillTweens();
  Camera::Main().centre = Vec2(0);
}

}  // namespace plosk
