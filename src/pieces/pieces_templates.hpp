#pragma once

namespace plosk {

// Only a reference is passed, so the declaration is enough here.
class Templates;

void AddPieceTemplates(Templates& templates);

}  // namespace plosk
