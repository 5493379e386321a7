/*
 * Builds the tabbed tool panel and the palettes of keys that choose the current tool.
 * BuildPalettes makes every tab at once and shows the one that matches a shared open value. The
 * tab builders stack their groups with AddToolRows, which takes a starting y and returns the y
 * below its last row. A click on an entry first offers the key to OpenSearchInstead and, if that
 * declines, selects it as the tool; some keys also reveal a section of settings.
 */
#include "editor/view/views.hpp"
#include "engine/core/strings.hpp"

namespace plosk {
namespace {

using namespace tool_ui;

constexpr float kPitch = 64;
constexpr int kPerRow = 9;

// "N{}H" for 1 to 6 gives "N1H N2H ...".
std::string Numbered(std::initializer_list<const char*> patterns, int count) {
  std::string keys;
  for (const char* pattern : patterns) {
    // Each key brings its own leading space, so results can be appended to other keys, and
    // AddToolRows trims the one at the front. The pattern RBN{:02} with a count of 6 gives RBN01
    // to RBN06.
    for (int number = 1; number <= count; ++number) keys += " " + fmt::format(fmt::runtime(pattern), number);
  }
  return keys;
}

Node& SettingsFor(Node& tab, MapToolManager& tool, std::string key, float y) {
  return ShownWhile(tab, {0, y}, {tab.Size().x, 260}, [&tool, key] { return tool.SelectedSpriteKey == key; });
}

// The closure keeps a reference to value, so value must outlive the section; the callers here pass
// members of the tool.
void Setting(Node& section, const std::string& name, int row, int& value, int min, int max) {
  const float y = static_cast<float>(row) * 50;
  Caption(section, name, {0, y}, 150);
  Stepper(section, name, {150, y}, [&value]() -> int& { return value; }, min, max, false);
}

void BuildSlotTab(Node& tab, MapToolManager& tool) {
  float y = AddToolRows(tab, tool, MenuType::Slot, "Cells and floors", "SLOT B1 B2 J MK", 0);
  y = AddToolRows(tab, tool, MenuType::Slot, "Areas: click a dot on the board to place or remove one",
                  "Moving Rotation", y) +
      12;

  MovingAreaTool& moving = tool.slotMovingMenu;
  Node& movingMenu = SettingsFor(tab, tool, "Moving", y);
  for (const MovingDirection way :
       {MovingDirection::Right, MovingDirection::Up, MovingDirection::Left, MovingDirection::Down}) {
    Switch(
        movingMenu, std::string(NameOf(way)), {ToInt(way) * 110, 0}, 104,
        [&moving, way] { return moving.direction == way; }, [&moving, way] { moving.direction = way; });
  }
  // An area one cell wide can move at most kBoardSize - 1 cells and stay on the board.
  Setting(movingMenu, "Distance", 1, moving.movingCount, 1, kBoardSize - 1);
  Setting(movingMenu, "Width", 2, moving.sizeWidth, 1, kBoardSize);
  Setting(movingMenu, "Height", 3, moving.sizeHeight, 1, kBoardSize);

  RotatingAreaTool& turning = tool.slotRotationMenu;
  Node& turningMenu = SettingsFor(tab, tool, "Rotation", y);
  Switch(
      turningMenu, "Clockwise", {0, 0}, 160, [&turning] { return turning.isClockwise; },
      [&turning] { turning.isClockwise ^= true; });
  Setting(turningMenu, "Size", 1, turning.size, 2, kBoardSize);
}

void BuildDirectionTab(Node& tab, MapToolManager& tool) {
  const auto rows = [&](const char* title, const std::string& keys, float y) {
    return AddToolRows(tab, tool, MenuType::Direction, title, keys, y);
  };
  float y = rows("Gravity (red: no diagonal slides)", "DD DR DL DU DDL DRL DLL DUL", 0);
  y = rows("Generators, gates and marks", "G GS BDS BDE GateEnter GateExit Tutorial Safe", y);
  y = rows("Rails: click a cell, then the one it leads to. Tunnels",
           "Rail" + Numbered({"RI{}"}, 16) + Numbered({"TN{}"}, 6), y);
  rows("Yarn and ribbons", "Eraser YARN" + Numbered({"CBTN.{}", "KNOT.{}"}, 3) + Numbered({"RBN{:02}"}, 6), y);
}

void BuildBlockTab(Node& tab, MapToolManager& tool) {
  float y = AddToolRows(tab, tool, MenuType::Block, "Pieces (the eraser leaves a random one)",
                        "Eraser E N0W N0L N0R N0D N0O", 0);
  // With an empty title no caption is drawn, and each family starts a row of its own.
  for (const char* family : {"N{}", "N{}H", "N{}V", "N{}B"})
    y = AddToolRows(tab, tool, MenuType::Block, "", Numbered({family}, 6), y);
}

void BuildObstacleTab(Node& tab, MapToolManager& tool) {
  const auto rows = [&](const std::string& keys, float y) {
    return AddToolRows(tab, tool, MenuType::Obstacle, "", keys, y);
  };
  float y = rows("Eraser WH WV O1 O2.1 O2.2 O2.3 O4 O7 O5 O6 O9 O10 O12", 0);
  // The rows of this tab end at 128 + 8 + 192 + 8 + 128 + 8 + 128 = 600, and these settings stand
  // below that. The 622 is fixed, so adding rows means moving it.
  Node& params = SettingsFor(tab, tool, "O6", 622);
  Caption(params, "Turn Count", {0, 0}, 120);
  NumberField(params, "Turn Count", {120, 0}, 80, [&tool]() -> int& { return tool.cellEditor.turnCount; });
  Caption(params, "Num Count", {240, 0}, 120);
  NumberField(params, "Num Count", {360, 0}, 80, [&tool]() -> int& { return tool.cellEditor.numCount; });
  y = rows(
      Numbered({"O8.H{}", "O8.H{}.C1", "O8.H{}.B1", "O8.H{}.B2", "O8.H{}.B3", "O8.G{}.T1", "O8.S{}.T1", "O8.B{}.T1"},
               3),
      y + 8);
  y = rows(Numbered({"O11.{}.H1", "O11.{}.H2", "O11.{}.H3"}, 6), y + 8);
  rows("O13.0" + Numbered({"O13.{}", "O3.{}"}, 6), y + 8);
}

}  // namespace

float AddToolRows(Node& tab, MapToolManager& tool, MenuType menu, const std::string& title, const std::string& keys,
                  float y) {
  if (!title.empty()) Caption(tab, title, {0, std::exchange(y, y + kRow)}, tab.Size().x);
  int count = 0;
  for (const std::string& key : Split(Trim(keys), ' ')) {
    // The menu type is compared as well because a key such as Eraser stands in several tabs and
    // would otherwise light up in each.
    const auto isChosen = [&tool, menu, key] { return tool.SelectedMenuType == menu && tool.SelectedSpriteKey == key; };
    Entry(tab, key, Vec2(0, y) + Vec2(count % kPerRow, count / kPerRow) * kPitch, kPitch - 4, isChosen,
          [&tool, menu, key] {
            if (!tool.OpenSearchInstead(key)) tool.OnSelectItem(menu, key);
          });
    ++count;
  }
  // Rounds up to whole rows: 13 keys give (13 + 8) / 9 = 2 rows, which are 128 high.
  const int rows = (count + kPerRow - 1) / kPerRow;
  return y + static_cast<float>(rows) * kPitch;
}

void BuildPalettes(Node& panel, MapToolManager& tool) {
  // Indexed by the value of MenuType, so the order must match the enum, and each menu needs a
  // builder here.
  constexpr std::array kTabs{BuildDropMenu,    BuildSlotTab,  BuildDirectionTab, BuildBlockTab,
                             BuildObstacleTab, BuildModeMenu, BuildCollectMenu};
  constexpr float kInset = 12, kGap = 3;
  const std::vector<MenuType> menus = AllOf<MenuType>();
  // Each tab is as wide as its name, and the row's room to spare is shared out among them.
  float spare = panel.Size().x - 2 * kInset - kGap * static_cast<float>(menus.size() - 1);
  for (const MenuType menu : menus) spare -= FittingWidth(std::string(NameOf(menu)));
  // A 1000-wide panel with seven tabs has 1000 - 24 - 18 = 958; names taking 748 leave 210, or 30
  // more for each tab. Names too wide for the panel make spare negative and narrow the tabs.
  spare /= static_cast<float>(menus.size());

  // Held by shared_ptr because the tab callbacks outlive this function. It is separate from
  // SelectedMenuType, so opening a tab does not change the chosen tool.
  const auto open = std::make_shared<MenuType>(MenuType::Slot);
  float x = kInset;
  for (const MenuType menu : menus) {
    const std::string name(NameOf(menu));
    const float width = FittingWidth(name) + spare;
    const auto isOpen = [open, menu] { return *open == menu; };
    Switch(panel, name, {x, 12}, width, isOpen, [open, menu] { *open = menu; }).node.name = "Tab" + name;
    x += width + kGap;
    Node& tab = ShownWhile(panel, {14, 64}, panel.Size() - Vec2(28, 76), isOpen);
    tab.name = NameOf(menu);
    kTabs[ToInt(menu)](tab, tool);
  }
}

}  // namespace plosk
