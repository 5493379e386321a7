/*
 * Declares the call that registers the builders of the board's objects.
 */
#pragma once

namespace plosk {

class Templates;

void AddBoardTemplates(Templates& templates);

}  // namespace plosk
