/*
 * Declares the call that adds the shell's templates to a Templates.
 */
#pragma once

namespace plosk {

class Templates;

void AddShellTemplates(Templates& templates);

}  // namespace plosk
