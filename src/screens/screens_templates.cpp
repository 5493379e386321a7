#include "screens/screens_templates.hpp"

#include "screens/panel/c_panel_game_ui.hpp"
#include "shell/scenes/scene_class.hpp"

namespace plosk {

void AddScreenTemplates(Templates& templates) {
  // TODO(screens): the real lobby.
  templates.Add("Lobby", [](Node& root) { root.Add<SceneClass>(); });
  templates.Add("GamePanel", [](Node& panel) { panel.Stretch().Add<CPanelGameUI>(); });
}

}  // namespace plosk
