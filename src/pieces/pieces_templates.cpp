#include "pieces/pieces_templates.hpp"

#include "engine/scene/templates.hpp"

namespace plosk {

void AddPieceTemplates(Templates& /*templates*/) {}

}  // namespace plosk
