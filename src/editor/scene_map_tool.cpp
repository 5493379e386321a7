/*
 * Puts the level editor's screen together and switches the window between the editor's shape and
 * the game's. The constructor builds each panel once and hands all of them the one MapToolManager,
 * through which they share their state. OnStart opens the first level, while the show and hide
 * hooks run around each test play.
 */
#include "editor/scene_map_tool.hpp"

#include "editor/view/views.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "shell/layers.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/settings/global_setting.hpp"
#include "shell/theme/theme.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {
namespace {

using namespace tool_ui;

void AddMessageLine(Node& canvas, MapToolManager& tool) {
  constexpr float kFadeTime = 4;
  Text& line = Centred(Area(canvas, "TextMessageLog", {640, 82}, {740, kRow}), "", 26);
  tool.onMessage.Connect(line, [&line](const std::string& message) {
    line.Set(message);
    // A fade still running from the previous message would go on dimming the new one, so it is
    // stopped before the opacity is reset.
    line.node.KillTweens();
    line.node.SetOpacity(1).FadeTo(0, kFadeTime).Ease(Ease::Linear);
  });
}

}  // namespace

SceneMapTool::SceneMapTool() {
  DontDestroyAtSceneChange = true;
  MapToolManager& tool = MapToolManager::Instance();
  Node& canvas = theme::Canvas(node, "MainCanvas", Depth::kSceneUi);
  theme::Veil(canvas, kDesk);
  BuildBoardView(Area(canvas, "Board", {652, 130}, {720, 720}), tool);
  BuildTopMenu(Box(canvas, "TopMenu", {10, 8}, {1880, 68}, kPanel), tool);
  BuildPalettes(Box(canvas, "Palettes", {10, 86}, {602, 804}, kPanel), tool);
  Node& sidePanel = Area(canvas, "ViewPanel", {1392, 86}, {498, 804});
  BuildOptionMenu(Box(sidePanel, "OptionMenu", {0, 0}, {498, 182}, kPanel), tool);
  BuildGeneratorMenus(Box(sidePanel, "GeneratorMenu", {0, 192}, {498, 612}, kPanel), tool);
  // Takes the same rectangle as the generator menu, so the two share one place in the side panel.
  BuildConsole(sidePanel, tool, {0, 192}, {498, 612});
  BuildSidePanelSlide(sidePanel);
  AddMessageLine(canvas, tool);
}

void SceneMapTool::OnStart() {
  SceneControlManager::Instance().SetFirstMapToolSet(*this);
  UIManager::Instance().HideCoinCurrentMenuLayer();
  // The built-in levels are there to look at until the server answers, and if it never does.
  ServerDataTable::Instance();
  MapToolManager::Instance().ChangeLevel(1);
  MapToolManager::Instance().WaitLoadData();
}

Routine SceneMapTool::OnSceneShow() {
  // Paired with OnSceneHideEnd, which puts the portrait shape back for the game.
  Screen().SetShape(kEditorCanvas);
  Time().targetFrameRate = GlobalSetting::FPS;
  UIManager::Instance().HideCoinCurrentMenuLayer();
  Audio().StopMusic();
  // The body needs a co_await or co_return to be a coroutine at all.
  co_await NextFrame();
}

void SceneMapTool::OnSceneHideEnd() {
  Screen().SetShape(kPortraitCanvas);
  MapToolManager::Instance().InitTestGamePlay();
}

}  // namespace plosk
