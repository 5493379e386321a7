#include "gameloop/gameloop_templates.hpp"

#include "engine/scene/templates.hpp"
#include "gameloop/panel/c_panel_game_ui.hpp"
#include "gameloop/scene_game.hpp"

namespace plosk {

void AddGameLoopTemplates(Templates& templates) {
  templates.Add("Game", BuildGameScene);
  templates.Add("GamePool", BuildGamePoolScene);
  AddPanelTemplates(templates);
}

}  // namespace plosk
