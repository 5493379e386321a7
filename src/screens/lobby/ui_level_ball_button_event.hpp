#pragma once

#include "engine/scene.hpp"

namespace plosk {

// A level's button in the lobby: cleared, current or locked, with a mark for what a first clear brings. It builds
// itself.
class UILevelBallButtonEvent : public Component {
 public:
  explicit UILevelBallButtonEvent(int level);

  void OnPressLevelBallButton();

  const int level;

 private:
  Ref<Node> ball;
  Tween refusal;
};

}  // namespace plosk
