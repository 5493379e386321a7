#include "gameloop/gameloop_templates.hpp"

#include "engine/scene/templates.hpp"
#include "gameloop/game_main.hpp"
#include "gameloop/panel/c_panel_game_ui.hpp"
#include "gameloop/scene_game.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {

void AddGameLoopTemplates(Templates& templates) {
  // Leaving is offered only while the player may still move.
  UIManager::levelBackKey = [] {
    GameMain* game = GameMain::main.Get();
    if (game && !game->isBonusTime && !game->outOfGame) game->OnPressButtonExit();
  };
  templates.Add("Game", BuildGameScene);
  templates.Add("GamePool", BuildGamePoolScene);
  AddPanelTemplates(templates);
}

}  // namespace plosk
