/*
 * Shows a small form for a level range and a time scale, and starts the game from it. The fields
 * read and write static members directly, so the settings outlive the scene. They are checked only
 * when Start is pressed.
 */
#include "editor/scene_level_test_tool_start.hpp"

#include "editor/view/widgets.hpp"
#include "engine/core/strings.hpp"
#include "engine/services/wall_clock.hpp"
#include "playerdata/tables/game_data_load_manager.hpp"
#include "shell/layers.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/theme/theme.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {

SceneLevelTestToolStart::SceneLevelTestToolStart() {
  using namespace tool_ui;
  Node& canvas = theme::Canvas(node, "Canvas", Depth::kSceneUi);
  theme::Veil(canvas, kDesk);
  Node& form =
      AddImage(canvas, "editor/box", {.name = "Form", .size = {400, 330}, .color = kPanel}).node.SetScale(1.4f);
  Caption(form, "Level test tool", {30, 16}, 340, kWhite);
  Caption(form, "First level", {30, 76}, 200);
  // Returns a reference, through which the field both shows the number and stores it.
  NumberField(form, "InputStartLevel", {230, 76}, 140, []() -> int& { return TestStartLevel; });
  Caption(form, "Last level", {30, 130}, 200);
  NumberField(form, "InputEndLevel", {230, 130}, 140, []() -> int& { return TestEndLevel; });
  Caption(form, "Time scale", {30, 184}, 200);
  Field(
      form, "InputTimeScale", {230, 184}, 140, [] { return fmt::format("{}", TestTimeScale); },
      [](const std::string& text) { TestTimeScale = static_cast<float>(ParseDouble(text).value_or(0)); });
  Push(form, "Start", {30, 260}, 340, Bind(*this, &SceneLevelTestToolStart::OnPressTestStart), kGo);
}

void SceneLevelTestToolStart::OnStart() {
  TestPlayCount = 1;
  SceneControlManager::Instance().CurrentSceneType = SceneType::LevelTestTool;
  UIManager::Instance().HideCoinCurrentMenuLayer();
}

void SceneLevelTestToolStart::OnPressTestStart() {
  // Written as a negated comparison so that NaN is refused along with zero and negative scales. A
  // range of one level, first equal to last, is accepted.
  if (TestStartLevel <= 0 || TestEndLevel < TestStartLevel || !(TestTimeScale > 0)) return;
  TestStartUnixTime = Clock().Now().UnixSeconds();
  UIManager::Instance().ShowLoading();
  GameDataLoadManager::Instance().StartLoadData();
  GameDataLoadManager::Instance().MoveToLobbyScene();
}

}  // namespace plosk
