#include "gameloop/gameloop_templates.hpp"

#include "engine/scene/templates.hpp"

namespace plosk {

void AddGameLoopTemplates(Templates& /*templates*/) {}

}  // namespace plosk
