#include "screens/screens_templates.hpp"

#include "engine/scene/templates.hpp"

namespace plosk {

void AddScreenTemplates(Templates& /*templates*/) {}

}  // namespace plosk
