#include "screens/screens_templates.hpp"

#include "screens/panel/c_panel_game_ui.hpp"
#include "shell/popups/popup.hpp"
#include "shell/scenes/scene_class.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {

void AddScreenTemplates(Templates& templates) {
  // TODO(screens): the real lobby.
  templates.Add("Lobby", [](Node& root) { root.Add<SceneClass>(); });
  templates.Add("GamePanel", [](Node& panel) { panel.Stretch().Add<CPanelGameUI>(); });
  // TODO(screens): the real popups around a level.
  for (const char* name : {"PopupGameMessageStart", "PopupGameOver", "PopupGameOverCollectInfo", "PopupGameQuit",
                           "PopupGameClearNew", "PopupGameStart"}) {
    templates.Add(name, [](Node& root) {
      auto& popup = root.Add<Popup>();
      theme::CardButton(popup, theme::Card(popup, {.title = "COMMON_NOTICE"}), {.name = "OK", .label = "COMMON_OK"});
    });
  }
}

}  // namespace plosk
