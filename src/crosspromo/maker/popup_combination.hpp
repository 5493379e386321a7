#pragma once

#include <string>

#include "engine/ui.hpp"
#include "shell/popups/popup.hpp"

namespace plosk {

// The base of popups that bring only their content: the frame, its title and its close button are put behind it.
class PopupCombination : public Popup {
 public:
  void OnPopupStart() override;

  // Keys of the server's texts, which come before the literal ones.
  std::string keyTextTitle, keyTextDesc;
  std::string strTitle, strDesc;
  // Without it, a tap on the blocker does not close the popup either.
  bool showCloseButton = true;
  Vec2 frameSize{540, 480};
  Ref<Text> TextDesc;
};

}  // namespace plosk
