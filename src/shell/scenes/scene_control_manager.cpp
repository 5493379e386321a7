/*
 * Runs a scene change as a coroutine: the old scene is covered by a fade and left, the new one is
 * activated or loaded and shown, and then the fade lifts. A loaded root reports itself through
 * RegisterScene, and Enter reads CurrentScene afterwards to learn what arrived. OldScene and
 * OldSceneType hold one step of history, which RemoveCurrentScene goes back to. Input stays locked
 * by a count of running changes, so overlapping changes share one lock.
 */
#include "shell/scenes/scene_control_manager.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "engine/input/input.hpp"
#include "shell/layers.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/theme/theme.hpp"
#include "shell/ui/fade_panel.hpp"

namespace plosk {
namespace {

constexpr float kFadeInTime = .6f;

FadePanel& BuildSceneFade(Node& parent) {
  Node& veil = theme::Veil(theme::Canvas(parent, "UISceneLoading", Depth::kFade)).node;
  return veil.Add<FadePanel>(kFadeInTime, SceneControlManager::kFadeOutTime);
}

}  // namespace

void SceneClass::RegisterScene() { SceneControlManager::Instance().CurrentScene = this; }

SceneControlManager::SceneControlManager() : sceneChangeLoading(BuildSceneFade(node)) {}

void SceneControlManager::LoadScene(SceneType newSceneType, SceneChangeEffect effect, Color fadeColor) {
  if (newSceneType == CurrentSceneType) return LogWarning("Already loaded scene : {}", NameOf(newSceneType));
  Start(LoadSceneAsync(newSceneType, effect, fadeColor == Color{0, 0, 0, 0} ? kBlack : fadeColor));
}

Routine SceneControlManager::LoadSceneAsync(SceneType newSceneType, SceneChangeEffect effect, Color fadeColor) {
  const Hold inputOff = HoldInputOff();
  const bool fades = effect != SceneChangeEffect::None;
  IsLoadingScene = true;
  // Recorded before anything loads, because the new root overwrites CurrentScene as it is created.
  OldScene = CurrentScene;
  OldSceneType = CurrentSceneType;

  // The start-up scene is left without a fade in or OnSceneHideStart; the fade out below still
  // runs.
  if (CurrentSceneType != SceneType::FirstLoad) {
    PopupManager::Instance().CloseAllPopup();
    if (fades) co_await FadeIn(fadeColor);
    if (OldScene) Guarded("OnSceneHideStart", [this] { OldScene->OnSceneHideStart(); });
  }
  Leave(OldScene, OldSceneType);
  co_await Enter(newSceneType);
  if (fades) co_await FadeOut();
  IsLoadingScene = false;
}

void SceneControlManager::Leave(SceneClass* root, SceneType type) {
  // Comes before the check for a root, so the scheduler is stopped even when the game's root has
  // already gone.
  if (type == SceneType::Game) SecondScheduler().StopAll();
  if (!root) return;
  Guarded("OnSceneHideEnd", [root] { root->OnSceneHideEnd(); });
  if (root->DontDestroyAtSceneChange) {
    root->node.SetActive(false);
  } else {
    root->node.Destroy();
  }
}

Routine SceneControlManager::Enter(SceneType type) {
  // A type not met before gets a null entry here and goes on to be loaded. A kept root is not
  // created again, so it cannot register itself and is made current by hand.
  if (SceneClass* kept = dicAllSceneClass[type]) {
    CurrentScene = kept;
    CurrentSceneType = type;
    kept->node.SetActive(true);
  } else if (type == SceneType::Game) {
    // The exchange returns the old flag, so GamePool is loaded ahead of the first Game and not
    // again.
    if (!std::exchange(isLoadGamePool, true)) co_await LoadSceneAdditive("GamePool");
    co_await LoadSceneAdditive("Game");
  } else if (type == SceneType::Lobby) {
    Audio().StopEffects();
    // The start-up scene leaves nothing behind that the lobby could meet, and a launch should not wait a frame.
    co_await LoadSceneAdditive("Lobby",
                               OldSceneType == SceneType::FirstLoad ? SceneLoad::AtOnce : SceneLoad::NextFrame);
  }
  if (!CurrentScene) co_return;
  dicAllSceneClass[type] = CurrentScene;
  CurrentSceneType = type;
  co_await CurrentScene->OnSceneShow();
}

void SceneControlManager::RemoveCurrentScene() {
  if (CurrentScene) Guarded("OnSceneHideStart", [this] { CurrentScene->OnSceneHideStart(); });
  Leave(CurrentScene, CurrentSceneType);
  CurrentScene = OldScene;
  CurrentSceneType = OldSceneType;
}

Routine SceneControlManager::processReloadGameScene() {
  const Hold inputOff = HoldInputOff();
  PopupManager::Instance().CloseAllPopup();
  co_await FadeIn(kBlack);
  // Stepping back first makes LoadSceneAsync record the scene before the game as the old one
  // again. After MapTool and then Game, OldSceneType is still MapTool once the reload is done, and
  // not Game.
  RemoveCurrentScene();
  // No fade of its own, as the screen is already covered. Its hold takes the count from 1 to 2 and
  // back, so input stays locked until the fade out ends.
  co_await LoadSceneAsync(SceneType::Game, SceneChangeEffect::None, kBlack);
  co_await FadeOut();
}

void SceneControlManager::SetFirstMapToolSet(SceneClass& mapToolSceneClass) {
  dicAllSceneClass[SceneType::MapTool] = CurrentScene = mapToolSceneClass;
  CurrentSceneType = SceneType::MapTool;
}

Hold SceneControlManager::HoldInputOff() {
  ++changesRunning;
  ApplyInputLock();
  // Captures a Ref and not a plain pointer, so that a hold released after the manager has gone
  // does nothing.
  return {nullptr, [manager = Ref(*this)](const void*) {
            if (!manager) return;
            --manager->changesRunning;
            manager->ApplyInputLock();
          }};
}

void SceneControlManager::SetInputDuringChange(bool on) {
  isInputOnDuringChange = on;
  ApplyInputLock();
}

void SceneControlManager::ApplyInputLock() {
  if (changesRunning == 0) isInputOnDuringChange = false;
  const bool off = changesRunning > 0 && !isInputOnDuringChange;
  // Acts only when the state flips. A count going from 2 to 1 leaves the lock alone, and going
  // from 1 to 0 drops it.
  if (off != static_cast<bool>(inputOff)) inputOff = off ? Input().Lock() : nullptr;
}

Routine SceneControlManager::FadeIn(Color color) {
  sceneChangeLoading.node.Require<Image>().color = color;
  sceneChangeLoading.FadeIn();
  co_await While([this] { return sceneChangeLoading.CurFadeState == FadeState::FadeIn; });
}

Routine SceneControlManager::FadeOut() {
  sceneChangeLoading.FadeOut();
  co_await While([this] { return sceneChangeLoading.CurFadeState == FadeState::FadeOut; });
}

}  // namespace plosk
