#pragma once

#include "engine/ui.hpp"
#include "shell/popups/popup.hpp"

namespace plosk {

// A card that teaches one rule as a level begins, by playing it over and over on a little board.
class PopupLiteTutorial : public Popup {
 public:
  PopupLiteTutorial();

  // Counted from 0.
  void SetData(int tutorialIndex);

 private:
  Ref<Node> stage;
  Ref<Text> TextTutorialTitle, TextTutorialDesc;
};

}  // namespace plosk
