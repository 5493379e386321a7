#include "screens/screens_templates.hpp"

#include "screens/level_popups/popup_game_clear_new.hpp"
#include "screens/level_popups/popup_game_message.hpp"
#include "screens/level_popups/popup_game_over.hpp"
#include "screens/level_popups/popup_game_start.hpp"
#include "screens/lobby/scene_lobby.hpp"
#include "screens/panel/c_panel_game_ui.hpp"
#include "shell/popups/popup.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {

void AddScreenTemplates(Templates& templates) {
  templates.Add("Lobby", BuildLobbyScene);
  AddPanelTemplates(templates);
  templates.Add("PopupGameStart", BuildGameStartView);
  templates.Add("PopupGameMessageStart", BuildGameMessageStartView);
  templates.Add("PopupGameClearNew", BuildGameClearView);
  templates.Add("PopupGameOver", BuildGameOverView);
  templates.Add("PopupGameOverCollectInfo", BuildGameOverView);
  // TODO(screens): the real quit popup.
  for (const char* name : {"PopupGameQuit"}) {
    templates.Add(name, [](Node& root) {
      auto& popup = root.Add<Popup>();
      theme::CardButton(popup, theme::Card(popup, {.title = "COMMON_NOTICE"}), {.name = "OK", .label = "COMMON_OK"});
    });
  }
}

}  // namespace plosk
