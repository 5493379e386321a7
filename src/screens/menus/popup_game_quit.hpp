#pragma once

#include "shell/popups/popup.hpp"

namespace plosk {

// Asks whether to give the level up (OK) or to begin it again. Closing it goes back to the board.
class PopupGameQuit : public Popup {
 public:
  PopupGameQuit();

  void OnPopupStart() override;
  void OnEventOK() override;

 private:
  void OnPressButtonRetry();

  Ref<Node> ImageBackBlocking, ObjectMainView;
};

}  // namespace plosk
