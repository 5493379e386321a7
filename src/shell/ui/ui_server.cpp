/*
 * Shows a named page by switching each panel below the node according to the page's set of names.
 */
#include "shell/ui/ui_server.hpp"

namespace plosk {

void UIServer::OnStart() {
  if (!defaultPage.empty()) ShowPage(defaultPage);
}

void UIServer::ShowPage(const std::string& p) {
  if (CPanel::IsAnyClipRunning() || p == currentPage) return;
  // An unlisted page throws here, before either page name changes.
  const std::set<std::string>& listed = pages.at(p);
  previousPage = std::exchange(currentPage, p);
  for (CPanel* panel : node.GetAllInChildren<CPanel>()) {
    if (!listed.contains("?" + panel->node.name)) panel->SetActive(listed.contains(panel->node.name));
  }
}

void UIServer::HideAll() {
  for (CPanel* panel : node.GetAllInChildren<CPanel>()) panel->SetActive(false);
}

}  // namespace plosk
