/*
 * Sets the frame rate, makes this object the current scene, starts the promotion and game data
 * loads, and heads for the lobby.
 */
#include "app/scene_first_load.hpp"

#include "crosspromo/maker/vg_cross_promotion.hpp"
#include "playerdata/tables/game_data_load_manager.hpp"
#include "screens/lobby/scene_lobby.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/settings/global_setting.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {

void SceneFirstLoad::BeginStartUp() {
  Time().targetFrameRate = GlobalSetting::FPS;
  SceneControlManager& scenes = SceneControlManager::Instance();
  SceneLobby::firstLobby = true;
  scenes.CurrentScene = this;
  // Marks start-up as still under way; SaveNotice, for one, holds its popup back until the type is
  // past FirstLoad.
  scenes.CurrentSceneType = SceneType::FirstLoad;
  VGCrossPromotion::Instance().LoadData();
  UIManager::Instance().HideCoinCurrentMenuLayer();
  GameDataLoadManager::Instance().StartLoadData();
  GameDataLoadManager::Instance().MoveToLobbyScene();
}

}  // namespace plosk
