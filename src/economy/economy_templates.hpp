/*
 * Declares the call that fills a Templates with the economy's popups.
 */
#pragma once

namespace plosk {

class Templates;

void AddEconomyTemplates(Templates& templates);

}  // namespace plosk
