#pragma once

#include "engine/core/date_time.hpp"
#include "shell/scenes/scene_class.hpp"

namespace plosk {

// The level test tool's start screen: it records a range of levels and a time scale, and then starts the game.
class SceneLevelTestToolStart : public SceneClass {
 public:
  SceneLevelTestToolStart();
  // Does nothing unless the settings make sense.
  void OnPressTestStart();

  static inline int TestStartLevel = 1;
  static inline int TestEndLevel = 100;
  static inline float TestTimeScale = 3;
  static inline int TestPlayCount = 1;
  static inline double TestStartUnixTime = 0;

  void OnStart() override;
};

}  // namespace plosk
