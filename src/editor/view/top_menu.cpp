/*
 * Fills the editor's top bar and its option panel with controls bound to the MapToolManager and
 * its level. The builders leave callbacks behind: getters read the current values again as the
 * screen updates, and clicks write to the level or call the tool, so neither side has to announce
 * a change. As the callbacks keep references to the tool, its level and its layers, these must
 * outlive the nodes and stay at the same address. A dropdown hands back a place in its list
 * counted from 0, which its callback turns into a level, goal or move count.
 */
#include "editor/view/editor_panels.hpp"
#include "editor/view/tool_pictures.hpp"
#include "editor/view/views.hpp"
#include "shell/settings/global_setting.hpp"

namespace plosk {
namespace {

using namespace tool_ui;

constexpr int kPerEpisode = MapToolManager::kLevelsPerEpisode;
constexpr int kMostMoves = 50;

// The names of the numbers from `first` on.
std::vector<std::string> Names(int first, int count, const std::function<std::string(int)>& name) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(name(first + i));
  return names;
}

// Episodes and levels both count from 1: if an episode held 20 levels, episode 3 would read "3
// (41~60)".
std::string EpisodeName(int episode) {
  return fmt::format("{0} ({1}~{2})", episode, kPerEpisode * (episode - 1) + 1, kPerEpisode * episode);
}

// A level whose goal is not assigned is marked, as in "LEVEL 7 X".
std::string LevelName(int gid) {
  return fmt::format("LEVEL {}{}", gid, MapData::GetGoalTarget(gid) == GoalTarget::NotAssign ? " X" : "");
}

std::string GoalName(int goal) { return std::string(NameOf(static_cast<GoalTarget>(goal))); }

std::string MoveName(int moves) { return fmt::format("{} MOVE", moves); }

void AddLevelPickers(Node& bar, MapToolManager& tool) {
  const auto episode = [&tool] { return MapData::GetEpsidoeNoByLevel(tool.level.gid); };
  // Worked out at each call rather than once, so the arrows and the level list follow the tool
  // into another episode.
  const auto first = [episode] { return kPerEpisode * (episode() - 1) + 1; };
  const auto stepBy = [&tool, first](int step) {
    return [&tool, first, step] {
      // Steps stay inside the episode: with 20 levels in each and level 41 open, a step back to 40
      // does nothing.
      if (const int gid = tool.level.gid + step; gid >= first() && gid < first() + kPerEpisode) tool.ChangeLevel(gid);
    };
  };
  // A pick opens the first level of the episode: with 20 levels in each, index 2 gives level 41.
  Dropdown(
      bar, "DropDownEpisode", {14, 14}, 170, [] { return Names(1, MapData::MaxEpisode, EpisodeName); },
      [episode] { return EpisodeName(episode()); }, [&tool](int index) { tool.ChangeLevel(kPerEpisode * index + 1); });
  // Push names a node by its caption, so the arrow is replaced by a name that can be looked up.
  Push(bar, "‹", {196, 14}, kRow, stepBy(-1)).node.name = "PrevLevel";
  Dropdown(
      bar, "DropDownLevel", {240, 14}, 170, [first] { return Names(first(), kPerEpisode, LevelName); },
      [&tool] { return LevelName(tool.level.gid); }, [&tool, first](int index) { tool.ChangeLevel(first() + index); });
  Push(bar, "›", {414, 14}, kRow, stepBy(1)).node.name = "NextLevel";
}

void AddScorePanel(Node& bar, MapData& level) {
  constexpr float kLeft = 926, kPitch = 134;
  Node& panel = Area(bar, "ObjScorePanel", {kLeft, 14}, {3 * kPitch, kRow});
  for (int star = 0; star < 3; ++star) {
    const Vec2 at(static_cast<float>(star) * kPitch, 0);
    AddImage(Area(panel, "Star", at, Vec2(kRow)), "ui/star", {.size = Vec2(26 + star * 6)});
    // The field takes what the star leaves of its pitch, 134 - 40 - 4 = 90. The star's number is
    // captured by value because the loop variable is gone when the getter runs.
    NumberField(panel, fmt::format("InputTextScore{}", star), at + Vec2(kRow, 0), kPitch - kRow - 4,
                [&level, star]() -> int& { return level.scorePoint[star]; });
  }
  auto& menu = bar.Add<MapToolTopMenu>(panel);
  // Measured first, so that the switch ends 6 short of the panel whatever width its caption needs.
  const float width = FittingWidth("Scores");
  Switch(
      bar, "Scores", {kLeft - 6 - width, 14}, width, [&menu] { return menu.IsScorePanelShown(); },
      [&menu] { menu.ToggleScoreDetailPanel(!menu.IsScorePanelShown()); })
      .node.name = "ToggleScoreDetailPanel";
}

void AddRules(Node& bar, MapData& level) {
  const int goalCount = static_cast<int>(AllOf<GoalTarget>().size());
  // The names start at the value -1, so index 0 stands for -1 and a pick subtracts 1. This needs
  // the values of GoalTarget to run from -1 without gaps.
  Dropdown(
      bar, "DropDownGameMode", {480, 14}, 220, [goalCount] { return Names(-1, goalCount, GoalName); },
      [&level] { return GoalName(ToInt(level.target)); },
      [&level](int index) { level.target = static_cast<GoalTarget>(index - 1); });
  // Index 24 means 25 moves. A pick sets both counts, so that the original count agrees with the
  // current one.
  Dropdown(
      bar, "DropDownMoveCount", {708, 14}, 134, [] { return Names(1, kMostMoves, MoveName); },
      [&level] { return MoveName(level.moveCount); },
      [&level](int index) { level.moveCount = level.orgMoveCount = index + 1; });
  AddScorePanel(bar, level);
  // The key returns the list by value, so Rebuild compares an earlier copy with the goals as they
  // are now. A reference to the live list would always equal itself.
  Rebuild(
      Area(bar, "Goals", {1332, 14}, {326, kRow}), [&level] { return level.collectBlocks; },
      [&level](Node& goals) {
        for (float x = 0; const MapDataCollectBlock& goal : level.collectBlocks) {
          if (goal.count == 0 || goal.blockType.empty()) continue;
          AddToolPicture(Area(goals, "Goal", {x, 0}, Vec2(kRow)), goal.blockType, kRow);
          Caption(goals, std::to_string(goal.count), {x + kRow + 2, 0}, 40, kWhite);
          // Reached only for a goal that is shown, so skipped ones leave no gap: the shown goals
          // start at 0, 84, 168.
          x += 84;
        }
      });
}

void AddLayerSwitches(Node& panel, MapToolManager::Layers& layers) {
  const std::pair<const char*, bool*> switches[] = {{"Gravity", &layers.directions},
                                                    {"Moves", &layers.moving},
                                                    {"Turns", &layers.rotating},
                                                    {"Figures", &layers.figures}};
  Caption(panel, "Show", {14, 78}, 60);
  for (float x = 78; const auto& [name, shown] : switches) {
    // The exchange yields the old x and moves it on, which puts the switches at 78, 180, 282 and
    // 384. The lambdas copy the pointer, so they do not depend on the local array.
    Switch(panel, name, {std::exchange(x, x + 102), 78}, 98, [shown] { return *shown; }, [shown] { *shown = !*shown; });
  }
}

}  // namespace

void BuildTopMenu(Node& bar, MapToolManager& tool) {
  AddLevelPickers(bar, tool);
  AddRules(bar, tool.level);
  Button& play = Push(bar, "Play", {1662, 14}, 100, [&tool] { tool.OnPressButtonGamePlay(); }, kGo);
  Button& save = Push(bar, "Save", {1768, 14}, 100, [&tool] { tool.OnPressButtonSaveMobile(); }, Color::Rgb(0x1971c2));
  // The captured names are themselves references, so the callback reaches the buttons and the tool
  // after this function has returned.
  Watch(bar, [&] {
    play.SetInteractable(tool.CanSaveOrPlay());
    save.SetInteractable(tool.CanSaveOrPlay());
  });
}

void BuildOptionMenu(Node& panel, MapToolManager& tool) {
  Node& indicator = Box(panel, "SelectedItem", {14, 10}, {60, 60}, kControl);
  // Rebuild has already removed the old picture, so an empty key needs no work and leaves the box
  // bare.
  Rebuild(
      indicator, [&tool] { return tool.SelectedSpriteKey; },
      [&tool](Node& node) {
        if (!tool.SelectedSpriteKey.empty()) AddToolPicture(node, tool.SelectedSpriteKey, 52);
      });
  Text& name = Caption(panel, "", {86, 20}, 214, kWhite);
  Watch(panel, [&tool, &name] {
    // A rail being linked takes precedence over the chosen tool in both the text and its colour.
    const bool linking = tool.cellEditor.selectedRailPosition.has_value();
    name.Set(linking                          ? "Click the next rail cell"
             : tool.SelectedSpriteKey.empty() ? "No tool chosen"
                                              : "Tool: " + tool.SelectedSpriteKey);
    name.color = linking ? kRed : kWhite;
  });
  Switch(
      panel, "Console", {304, 14}, 88, [&tool] { return tool.isConsoleShown; },
      [&tool] { tool.isConsoleShown = !tool.isConsoleShown; });
  // The revision is the count of the project's commits, by now four figures.
  Caption(panel, "rev " + BuildNumber::GetSVNRevision(), {398, 20}, 92);
  AddLayerSwitches(panel, tool.layers);

  Push(panel, "Copy", {14, 128}, 84, [&tool] { tool.OnPressLevelCopy(); });
  Button& paste = Push(panel, "Paste", {102, 128}, 84, [&tool] { tool.OnPressLevelPaste(); });
  Watch(panel, [&tool, &paste] { paste.SetInteractable(tool.clipBoardCopyLevel != 0); });
  Push(panel, "All back tiles", {190, 128}, 146, [&tool] { tool.OnPressOptionAllBackTile(); });
  Push(panel, "New episode", {340, 128}, 142, [&tool] { tool.OnPressButtonNewEpisode(); });
}

void BuildSidePanelSlide(Node& panel) {
  auto& menu = panel.Add<MapToolOptionMenu>();
  // The tab sits left of the panel's edge, from -36 to -4. Its caption serves as the node's name,
  // since the watch below replaces the text with an arrow.
  Button& tab = Switch(
      panel, "ToggleShowButton", {-36, 382}, 32, [&menu] { return menu.IsShown(); },
      [&menu] { menu.OnPressShowButton(!menu.IsShown()); });
  // Relies on Push having put the caption's Text beneath the button's node.
  Text& arrow = *tab.node.GetInChildren<Text>();
  Watch(tab.node, [&menu, &arrow] { arrow.Set(menu.IsShown() ? "›" : "‹"); });
}

}  // namespace plosk
