/*
 * Declares the one call that hooks the game loop into the program.
 */
#pragma once

namespace plosk {

class Templates;

void AddGameLoopTemplates(Templates& templates);

}  // namespace plosk
