#pragma once

#include "engine/ui/button.hpp"
#include "platform/browser.hpp"
#include "platform/platform.hpp"
#include "playerdata/tables/server_data_table.hpp"

namespace plosk {

// Makes the button on its node open the help centre.
class ButtonLinkToCSUrl : public Component {
 public:
  ButtonLinkToCSUrl() { node.Require<Button>().OnClick(*this, &ButtonLinkToCSUrl::OnPressButton); }

  void OnPressButton() { Platform::Get<IBrowser>().OpenUrl(ServerDataTable::FaqCsUrl()); }
};

}  // namespace plosk
