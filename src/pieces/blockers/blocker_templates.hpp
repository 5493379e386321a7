/*
 * Declares the functions that add templates to the caller's Templates, which is taken by reference
 * and so needs just a forward declaration.
 */
#pragma once

namespace plosk {

class Templates;

void AddBlockerTemplates(Templates& templates);
void AddBlockerEffectTemplates(Templates& templates);

}  // namespace plosk
