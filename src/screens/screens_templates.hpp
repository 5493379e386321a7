/*
 * Declares the call that registers the screens' view builders by name.
 */
#pragma once

namespace plosk {

class Templates;

void AddScreenTemplates(Templates& templates);

}  // namespace plosk
