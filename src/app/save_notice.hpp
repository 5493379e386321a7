#pragma once

#include "engine/scene.hpp"

namespace plosk {

// Tells the player, once a run, that progress is not being kept: the data folder could not be written to when the game
// started, or a save failed, as it does when the disk is full.
class SaveNotice : public Component {
 public:
  void OnStart() override { Start(Watch()); }

 private:
  Routine Watch();
};

}  // namespace plosk
