#pragma once

#include "shell/scenes/scene_class.hpp"

namespace plosk {

// The root of the start-up scene: asks the server for news, and goes on to the lobby without waiting for it.
class SceneFirstLoad : public SceneClass {
 public:
  void OnStart() override { BeginStartUp(); }

 private:
  void BeginStartUp();
};

}  // namespace plosk
