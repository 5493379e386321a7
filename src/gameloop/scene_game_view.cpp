/*
 * Assembles the node trees of two scenes: one holds the components, cameras and panel of a level,
 * the other the pools of blocks and effects. Both contain an EffectCamera, which copies the main
 * camera's centre and zoom in each late update, so that effects stay aligned with the board as it
 * moves or zooms. The level's builder also connects its parts, giving GameMain its two cameras and
 * ControlAssistant its selection mark.
 */
#include "board/board_manager.hpp"
#include "board/content_assistant.hpp"
#include "engine/drawing/camera.hpp"
#include "engine/ui.hpp"
#include "gameloop/game_main.hpp"
#include "gameloop/input/animation_assistant.hpp"
#include "gameloop/input/control_assistant.hpp"
#include "gameloop/scene_game.hpp"
#include "shell/layers.hpp"
#include "shell/resources/game_pools.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {
namespace {

// Sees what the board's camera sees, but draws over the panel.
class EffectCamera : public Camera {
 public:
  EffectCamera() : Camera(Depth::kGameEffects) {}

  // Found once a frame, as the search of the root's components is most of what this costs.
  void OnLateUpdate() override {
    const Camera& main = Main();
    centre = main.centre;
    zoom = main.zoom;
  }
};

// The mark is built once, already pulsing but inactive, and shares the chips' layer at order -1.
Node& BuildSelectionMark(Node& parent) {
  Node& mark = AddImage(parent, "board/selection", {.name = "Selection"}).node;
  theme::Pulse(mark, .06f, .3f);
  return mark.SetSorting({Layer::kChips, -1}).SetActive(false);
}

}  // namespace

void BuildGameScene(Node& scene) {
  scene.Add<SceneGame>();
  theme::Backdrop(theme::Canvas(scene, "Backdrop", Depth::kBackdrop), "backdrops/game");

  // Kept as a reference because its camera fields are filled further down, once those nodes exist.
  auto& game = scene.AddChild("GameMain").Add<GameMain>();
  scene.AddChild("Content").Add<ContentAssistant>();
  scene.AddChild("Board").Add<BoardManager>();
  scene.AddChild(GamePools::kGamePlaying).SetSorting({Layer::kGameEffect}).Add<Pool>(GamePools::kGamePlaying);

  Node& controls = scene.AddChild("Controls");
  controls.Add<AnimationAssistant>();
  controls.Add<ControlAssistant>().selectionMark = BuildSelectionMark(controls);

  game.GameEffectCamera = scene.AddChild("GameEffectCamera").Add<EffectCamera>();
  Node& ui = theme::Canvas(scene, "UIGameCamera", Depth::kSceneUi);
  game.UIGameCamera = ui.Get<Camera>();
  Instantiate("GamePanel", ui);
}

void BuildGamePoolScene(Node& scene) {
  scene.AddChild(GamePools::kBlocks).SetSorting({Layer::kChips}).Add<Pool>(GamePools::kBlocks);
  // The effect pool hangs below a camera of its own rather than the level's, since this scene
  // outlasts the level.
  Node& effects = scene.AddChild("EffectCamera").Add<EffectCamera>().node;
  effects.AddChild(GamePools::kGameEffect).SetSorting({Layer::kGameEffect}).Add<Pool>(GamePools::kGameEffect);
}

}  // namespace plosk
