/*
 * Builds the menus for a board's colour weights, the settings that belong to certain goals, and
 * the collect goals. Controls hold getters that look values up in the tool on each call, so they
 * follow a change of board, and edits go straight to the fields those getters return.
 * AddWeightRows edits a list of weights, and AddWeightTotal shows whether such a list adds up to
 * 100. In the collect menu the slots and the token list share one index, which says what slot the
 * next token goes to.
 */
#include <numeric>

#include "editor/view/tool_pictures.hpp"
#include "editor/view/views.hpp"
#include "engine/core/strings.hpp"
#include "pieces/piece_colors.hpp"

namespace plosk {
namespace {

using namespace tool_ui;

constexpr float kLine = 52;
constexpr float kUnused = .2f;

using Weights = Getter<std::span<int>>;

// The long long start value keeps large weights from overflowing while they are added, and the cap
// makes the result fit an int: two weights of 2,000,000,000 give 1,000,000,000. An empty span
// gives 0.
int Sum(std::span<int> weights) {
  return static_cast<int>(std::min(std::accumulate(weights.begin(), weights.end(), 0LL), 1'000'000'000LL));
}

// A picture, dimmed while its weight is 0, and the weight. `addPicture` is given the node to draw on.
void AddWeightRows(Node& parent, const std::string& name, Weights weights, float y,
                   const std::function<void(Node&, int)>& addPicture) {
  // The getter is called afresh for each use because a span is only a view, and tool.Board() may
  // be another board by then. Rows hold two weights: index 3 lands at x 280, one kLine down.
  for (int i = 0; i < std::ssize(weights()); ++i) {
    const int row = i / 2;
    const Vec2 at(i % 2 * 280, y + static_cast<float>(row) * kLine);
    Node& picture = Area(parent, "Kind", at, Vec2(kRow + 6));
    addPicture(picture, i);
    Watch(picture, [&picture, weights, i] { picture.SetOpacity(weights()[i] == 0 ? kUnused : 1); });
    Stepper(
        parent, name + std::to_string(i), at + Vec2(56, 0), [weights, i]() -> int& { return weights()[i]; }, 0, 100);
  }
}

// The weights' total, red unless it is 100, and the shares as one stacked bar.
void AddWeightTotal(Node& parent, Weights weights, float y) {
  Text& total = Caption(parent, "", {0, y}, 90, kWhite);
  total.node.name = "TextTotalProb";
  Node& graph = Box(parent, "Graph", {90, y + 8}, {420, 24}, kControl);
  std::vector<Image*> bars(weights().size());
  // Bars are added last to first so that the first lies on top. Each is filled up to the running
  // sum, so weights 50, 30 and 20 give .5, .8 and 1, and the parts left uncovered show the single
  // shares.
  for (size_t i = bars.size(); i-- > 0;)
    bars[i] = &graph.AddChild("Bar").Stretch().Add<Image>("ui/white", kPieceColors[i].base);
  Watch(parent, [&total, &graph, bars, weights] {
    const bool whole = Sum(weights()) == 100;
    total.Set(fmt::format("{0}%", Sum(weights())));
    total.color = whole ? kWhite : kRed;
    graph.SetOpacity(whole ? 1 : kUnused);
    for (size_t i = 0; i < bars.size(); ++i)
      bars[i]->fillAmount = whole ? static_cast<float>(Sum(weights().first(i + 1))) / 100 : 0;
  });
}

// Sections for goals that exclude each other can share a place on the tab, but two that list the
// same goal need different heights. Digging is in two, so the boards menu stands at 50 and the
// direction at 160.
Node& ForGoals(Node& tab, MapToolManager& tool, float y, std::vector<GoalTarget> goals) {
  return ShownWhile(tab, {0, y}, {tab.Size().x, 300},
                    [&tool, goals] { return std::ranges::count(goals, tool.level.target) > 0; });
}

void BuildSubMapMenu(Node& menu, MapToolManager& tool) {
  MapData& level = tool.level;
  const auto name = [&level](int index) { return fmt::format("{0} - {1}", level.gid, index + 1); };
  const auto names = [&level, name] {
    std::vector<std::string> all;
    all.reserve(level.SubMapCount());
    for (int i = 0; i < level.SubMapCount(); ++i) all.push_back(name(i));
    return all;
  };
  Caption(menu, "Boards", {0, 0}, 300);
  Push(menu, "‹", {0, 44}, kRow, [&] { tool.SelectSubMap(level.currentBoardDataIndex - 1); }).node.name = "PrevBoard";
  Dropdown(
      menu, "DropDownSubLevel", {44, 44}, 150, names, [&level, name] { return name(level.currentBoardDataIndex); },
      [&tool](int i) { tool.SelectSubMap(i); });
  Push(menu, "›", {198, 44}, kRow, [&] { tool.SelectSubMap(level.currentBoardDataIndex + 1); }).node.name = "NextBoard";
  Push(menu, "New", {260, 44}, 110, [&] {
    // At kMaxBoards no board is added, and the button only moves to the last one.
    if (level.SubMapCount() < MapData::kMaxBoards) level.AddNewSubMap();
    tool.SelectSubMap(level.SubMapCount() - 1);
  });
  Push(menu, "Remove", {376, 44}, 110, [&] {
    level.RemoveSubMap(level.currentBoardDataIndex);
    // The removed index may no longer exist, so the selection goes back to the first board.
    tool.SelectSubMap(0);
  });
}

// Lays out the slot, count and Auto button of one goal. `choosing` holds the slot that waits for a
// token, or -1 for none; a second click on the same slot puts it back to -1.
void AddGoalRow(Node& tab, MapToolManager& tool, int index, const std::shared_ptr<int>& choosing) {
  const auto goal = [&tool, index]() -> MapDataCollectBlock& { return tool.level.collectBlocks[index]; };
  const float y = kRow + static_cast<float>(index) * kLine;
  const std::string name = fmt::format("Goal{}", index);
  Node& slot =
      Switch(
          tab, "", {0, y}, 70, [=] { return *choosing == index; }, [=] { *choosing = *choosing == index ? -1 : index; })
          .node;
  slot.name = name;
  Node& picture = slot.AddChild("Token");
  Rebuild(
      picture, [goal] { return goal().blockType; },
      [goal](Node& node) {
        if (!goal().blockType.empty()) AddToolPicture(node, goal().blockType, kRow);
      });
  Watch(picture, [&picture, goal] { picture.SetOpacity(goal().count == 0 ? kUnused : 1); });

  Node& count = ShownWhile(tab, {90, y}, {400, kRow}, [goal] { return !goal().blockType.empty(); });
  Stepper(count, name + "Count", {0, 0}, [goal]() -> int& { return goal().count; }, 0, 99999);
  Push(count, "Auto", {190, 0}, 90, [&tool, goal] {
    // When nothing is found on the board, the count already entered stays as it is.
    if (const int found = CountForGoal(tool.Board(), goal().GetCollectBlockType())) goal().count = found;
  }).node.name = name + "Auto";
}

}  // namespace

void BuildDropMenu(Node& tab, MapToolManager& tool) {
  const Weights weights = [&tool] { return std::span<int>(tool.Board().dropBlockProb); };
  Caption(tab, "How often each colour drops on this board", {0, 0}, 560);
  AddWeightRows(tab, "Colour", weights, kRow + 6,
                [](Node& node, int i) { AddToolPicture(node, fmt::format("N{}", i + 1), kRow + 6); });
  AddWeightTotal(tab, weights, kRow + 3 * kLine + 14);
}

void BuildModeMenu(Node& tab, MapToolManager& tool) {
  using enum GoalTarget;
  MapData& level = tool.level;
  Caption(tab, "Settings of road, digging, bring-down and versus goals", {0, 0}, 570);
  BuildSubMapMenu(ForGoals(tab, tool, 50, {TumbleVale, Digging}), tool);

  Node& digging = ForGoals(tab, tool, 160, {Digging});
  Caption(digging, "Digging direction", {0, 0}, 300);
  // The stored direction is counted from 1, so Down is 1 and Right is 4, while the button's x uses
  // direction - 1.
  for (int direction = 1; const char* name : {"Down", "Up", "Left", "Right"}) {
    Switch(
        digging, name, {(direction - 1) * 110, 44}, 104,
        [&level, direction] { return level.diggingScrollDirection == direction; },
        [&level, direction] { level.diggingScrollDirection = direction; });
    ++direction;
  }

  Node& bringDown = ForGoals(tab, tool, 50, {BringDown, CollectCracker});
  const Weights kinds = [&level] { return std::span<int>(level.dropBringDownProb); };
  Caption(bringDown, "On the board at once", {0, 0}, 240);
  NumberField(bringDown, "KeepShow", {240, 0}, 80, [&level]() -> int& { return level.keepShowBringDownObjectCount; });
  AddWeightRows(bringDown, "BringDown", kinds, 70, [](Node& node, int i) {
    // There are three pictures, so dropBringDownProb may hold at most three weights.
    AddImage(node, std::string("pieces/bring_down_") + std::array{"hat", "bag", "shoes"}[i], {.size = node.Size()});
  });
  AddWeightTotal(bringDown, kinds, 70 + 2 * kLine + 8);

  Node& versus = ForGoals(tab, tool, 50, {RescueVS});
  Caption(versus, "What the boss throws", {0, 0}, 300);
  AddWeightRows(
      versus, "Throw", [&level] { return std::span<int>(level.bossThrowObsProbs); }, kRow + 6,
      [](Node& node, int i) {
        AddToolPicture(node, MapData::GetBlockJsonFormat(MapData::bossThrowObsLists[i]), kRow + 6);
      });
}

void BuildCollectMenu(Node& tab, MapToolManager& tool) {
  const auto choosing = std::make_shared<int>(-1);
  Caption(tab, "Goals: click a slot, then what it should collect", {0, 0}, 560);
  for (int index = 0; index < MapData::MaxCollect; ++index) AddGoalRow(tab, tool, index, choosing);

  Node& list = ShownWhile(tab, {0, 262}, {tab.Size().x, 260}, [choosing] { return *choosing >= 0; });
  list.name = "GoalList";
  const auto tokens =
      Split("X N1 N2 N3 N4 N5 N6 N0H N0V N0B N0W N0D N0O N0P B J RB O1 O2 O4 O7 O5 O8 O8.1 O8.2 O8.3 O11 O13", ' ');
  for (int i = 0; const std::string& token : tokens) {
    Entry(list, token, Vec2(i % 9, i / 9) * 64.f, 60, {}, [&tool, choosing, token] {
      // A true result means the click was taken as a search, so the goal stays as it was. X skips
      // this, as it clears the slot and names no piece to search for.
      if (token != "X" && tool.OpenSearchInstead(token, /*isGoal=*/true)) return;
      MapDataCollectBlock& goal = tool.level.collectBlocks.at(*choosing);
      // X empties the slot, count included. Another token keeps the count, so picking J over N1
      // with 20 gives J with 20.
      goal = token == "X" ? MapDataCollectBlock{} : MapDataCollectBlock{token, goal.count};
    });
    ++i;
  }
  AddToolRows(tab, tool, MenuType::Collect, "Figures to rescue, placed by their top left cell",
              "Eraser RB12 RB21 RB24 RB42 RB36 RB63 RB48 RB84", 540);
}

}  // namespace plosk
