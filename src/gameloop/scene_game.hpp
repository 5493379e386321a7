#pragma once

#include "shell/scenes/scene_class.hpp"

namespace plosk {

// The root of the scene in which one level is played. Every level, and every retry, gets a new one.
class SceneGame : public SceneClass {
 public:
  // Starts the level that MapData::main names.
  Routine OnSceneShow() override;
  void OnSceneHideStart() override;
  void OnSceneHideEnd() override;
};

// The scene "Game".
void BuildGameScene(Node& scene);
// The scene "GamePool": the pools of pieces and effects, which outlast a level.
void BuildGamePoolScene(Node& scene);

}  // namespace plosk
