#pragma once

#include "engine/scene.hpp"

namespace plosk {

enum class OptionMenuType { Lobby, Game };

// Makes the button on its node open the settings.
class UIOptionButton : public Component {
 public:
  explicit UIOptionButton(OptionMenuType type);

  void OnPressMainButton();

 private:
  const OptionMenuType optionMenuType;
};

}  // namespace plosk
