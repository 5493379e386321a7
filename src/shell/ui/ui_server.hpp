#pragma once

#include <map>
#include <set>

#include "shell/ui/c_panel.hpp"

namespace plosk {

// Switches the panels below it between named pages.
class UIServer : public Component {
 public:
  UIServer() { main = this; }
  static inline Ref<UIServer> main;

  // Does nothing while any panel's clip runs.
  void ShowPage(const std::string& p);
  void ShowPreviousPage() { ShowPage(std::string(previousPage)); }
  void HideAll();
  void SetPause(bool p) { Time().scale = p ? 0 : 1; }

  // The node names of the panels that each page shows. "?" before a name leaves that panel as it is.
  std::map<std::string, std::set<std::string>> pages;
  std::string defaultPage;

  void OnStart() override;

 private:
  std::string currentPage;
  std::string previousPage;
};

}  // namespace plosk
