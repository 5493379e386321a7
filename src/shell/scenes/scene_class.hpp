#pragma once

#include "engine/core/named_enum.hpp"
#include "engine/scene.hpp"

namespace plosk {

PLOSK_ENUM(SceneType, None = -1, FirstLoad, Title, Lobby, Game, MapTool, LevelTestTool);

// The base of every scene's root. It becomes the current scene as it is created.
class SceneClass : public Component {
 public:
  // Runs to its end behind the fade, before the scene is uncovered.
  virtual Routine OnSceneShow() { co_await NextFrame(); }
  virtual void OnSceneHideStart() {}
  virtual void OnSceneHideEnd() {}

  // Leaving the scene only deactivates it.
  bool DontDestroyAtSceneChange = false;

  void OnCreated() override { RegisterScene(); }

 protected:
  void RegisterScene();
};

}  // namespace plosk
