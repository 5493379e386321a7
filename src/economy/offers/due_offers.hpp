#pragma once

#include "shell/popups/popup_type.hpp"

namespace plosk {

// Opens a window if one may open, and says whether the lobby should show the pack.
bool TakeDueStarterPack();

// After a run of losses, sets the offer that is due and returns its popup; otherwise PopupNone.
PopupType TakeDueSpecialOffer();

}  // namespace plosk
