#include "shell/shell_templates.hpp"

#include "engine/scene/templates.hpp"

namespace plosk {

void AddShellTemplates(Templates& /*templates*/) {}

}  // namespace plosk
