#include "board/board_templates.hpp"

#include "engine/scene/templates.hpp"

namespace plosk {

void AddBoardTemplates(Templates& /*templates*/) {}

}  // namespace plosk
