#pragma once

#include "shell/scenes/scene_class.hpp"

namespace plosk {

// The editor's scene. It is kept, hidden, while a test play has the window.
class SceneMapTool : public SceneClass {
 public:
  SceneMapTool();

  void OnStart() override;
  Routine OnSceneShow() override;
  void OnSceneHideEnd() override;
};

}  // namespace plosk
