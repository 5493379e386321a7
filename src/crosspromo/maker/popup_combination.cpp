/*
 * Puts the themed frame behind a popup's own content when it starts, preferring the server's text
 * to the literal one wherever a key is set.
 */
#include "crosspromo/maker/popup_combination.hpp"

#include "playerdata/tables/server_data_table.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {
namespace {

std::string ServerTextOr(const std::string& key, const std::string& literal) {
  return key.empty() ? literal : ServerDataTable::Instance().GetLangValue(key);
}

}  // namespace

void PopupCombination::OnPopupStart() {
  // The content is already there when the card is added, so the card has to move to index 0.
  theme::Card(*this,
              {.titleText = ServerTextOr(keyTextTitle, strTitle), .size = frameSize, .closable = showCloseButton})
      .SetSiblingIndex(0);
  if (!showCloseButton) PopupManager::Instance().DisableBackCloseEvent();
  if (const std::string desc = ServerTextOr(keyTextDesc, strDesc); TextDesc && !desc.empty()) TextDesc->Set(desc);
  Popup::OnPopupStart();
}

}  // namespace plosk
