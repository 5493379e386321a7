#pragma once

#include "editor/map_tool_manager.hpp"
#include "editor/view/widgets.hpp"

// The parts of the editor's screen. Each fills the node that it is given.
namespace plosk {

void BuildTopMenu(Node& bar, MapToolManager& tool);
void BuildBoardView(Node& area, MapToolManager& tool);
void BuildPalettes(Node& panel, MapToolManager& tool);
void BuildOptionMenu(Node& panel, MapToolManager& tool);
void BuildGeneratorMenus(Node& panel, MapToolManager& tool);
// Over the right-hand panel while it is asked for.
void BuildConsole(Node& canvas, MapToolManager& tool, Vec2 at, Vec2 size);
// The right-hand panel's tab, which slides it away and back.
void BuildSidePanelSlide(Node& panel);

// Tabs of the palette panel.
void BuildDropMenu(Node& tab, MapToolManager& tool);
void BuildModeMenu(Node& tab, MapToolManager& tool);
void BuildCollectMenu(Node& tab, MapToolManager& tool);

// Rows of entries that choose the tools with these blank-separated keys; returns the y below them.
float AddToolRows(Node& tab, MapToolManager& tool, MenuType menu, const std::string& title, const std::string& keys,
                  float y);

}  // namespace plosk
