/*
 * Fills the given Templates with the common popups' templates, and nothing else.
 */
#include "shell/shell_templates.hpp"

#include "shell/popups/popup_common.hpp"

namespace plosk {

void AddShellTemplates(Templates& templates) { AddCommonPopupTemplates(templates); }

}  // namespace plosk
