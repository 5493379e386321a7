#include "gameloop/gameloop_templates.hpp"

#include "engine/scene/templates.hpp"
#include "gameloop/scene_game.hpp"

namespace plosk {

void AddGameLoopTemplates(Templates& templates) {
  templates.Add("Game", BuildGameScene);
  templates.Add("GamePool", BuildGamePoolScene);
}

}  // namespace plosk
