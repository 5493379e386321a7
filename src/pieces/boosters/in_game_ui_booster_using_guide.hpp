#pragma once

#include <string>
#include <vector>

#include "engine/scene.hpp"

namespace plosk {

class Image;
class LevelBooster;
class Text;

// While a booster is chosen, a card over the top of the panel says what to do with it, and the other boosters rest.
// It builds itself on an empty node that fills the panel's canvas.
class InGameUIBoosterUsingGuide : public Component {
 public:
  InGameUIBoosterUsingGuide();

  void RegistBoosterButton(LevelBooster& booster);
  // Without a text there is no card.
  void Show(const LevelBooster& chosen, const std::string& text);
  void Hide();

 private:
  void TurnOnOnlyOneBoosterUI(const LevelBooster* chosen);

  Node& card;
  Image& boosterIcon;
  Text& textGuide;
  std::vector<Ref<LevelBooster>> boosterButtons;
};

}  // namespace plosk
