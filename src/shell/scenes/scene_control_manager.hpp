#pragma once

#include <map>

#include "shell/mono_singleton.hpp"
#include "shell/scenes/scene_class.hpp"

namespace plosk {

class FadePanel;

enum class SceneChangeEffect { None = -1, Color };

// Changes scenes behind a fade, with input off.
class SceneControlManager : public MonoSingleton<SceneControlManager> {
 public:
  static constexpr float kFadeOutTime = .8f;

  SceneControlManager();

  // Returns at once. A change that is already running is not waited for: ask IsLoadingScene where it matters.
  // A colour of all zeros fades through black.
  void LoadScene(SceneType newSceneType, SceneChangeEffect effect = SceneChangeEffect::Color,
                 Color fadeColor = {0, 0, 0, 0});
  // Builds the game scene anew, to retry a level.
  void ReloadGameScene() { Start(processReloadGameScene()); }
  // Leaves the current scene without loading another; the one before it is current again.
  void RemoveCurrentScene();
  // For the editor's root, when the program starts in it.
  void SetFirstMapToolSet(SceneClass& mapToolSceneClass);
  // Input is off while a scene changes. A new scene that waits for something the player works, such as a full-screen
  // ad, turns it on for that while; the end of the change turns it off again.
  void SetInputDuringChange(bool on);

  Ref<SceneClass> CurrentScene;
  SceneType CurrentSceneType = SceneType::None;
  Ref<SceneClass> OldScene;
  // MapTool while the game scene shows means a test play from the editor.
  SceneType OldSceneType = SceneType::None;
  bool IsLoadingScene = false;

 private:
  Routine LoadSceneAsync(SceneType newSceneType, SceneChangeEffect effect, Color fadeColor);
  Routine processReloadGameScene();
  Routine Enter(SceneType type);
  Routine FadeIn(Color color);
  Routine FadeOut();
  void Leave(SceneClass* root, SceneType type);
  // Held by each running change, so that a change that is ended early gives input back too.
  [[nodiscard]] Hold HoldInputOff();
  void ApplyInputLock();

  FadePanel& sceneChangeLoading;
  std::map<SceneType, Ref<SceneClass>> dicAllSceneClass;
  bool isLoadGamePool = false;
  int changesRunning = 0;
  bool isInputOnDuringChange = false;
  Hold inputOff;
};

}  // namespace plosk
