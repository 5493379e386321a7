#include "screens/screens_templates.hpp"

#include "shell/scenes/scene_class.hpp"

namespace plosk {

void AddScreenTemplates(Templates& templates) {
  // TODO(screens): the real lobby.
  templates.Add("Lobby", [](Node& root) { root.Add<SceneClass>(); });
}

}  // namespace plosk
