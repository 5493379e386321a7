#pragma once

#include "shell/popups/popup.hpp"

namespace plosk {

// Asks whether to leave the game.
class PopupAppQuit : public Popup {
 public:
  PopupAppQuit();

  void OnEventOK() override;
};

}  // namespace plosk
