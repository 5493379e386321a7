/*
 * Fills the generator panel with three sections and shows one, chosen by the selected tool key:
 * fixed drop lists for G, weighted lists for GS, and help lines for other keys. Both editing
 * sections make a scrolling list with one block for each generator cell of the current board. In
 * the fixed section a click marks one drop entry, and a token button or number key then passes its
 * token to SetSelectedDrop. The weighted section writes typed weights straight to the board, while
 * its totals read them back.
 */
#include "editor/view/tool_pictures.hpp"
#include "editor/view/views.hpp"
#include "engine/core/strings.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/scroll_view.hpp"

namespace plosk {
namespace {

using namespace tool_ui;

constexpr float kPitch = 52;
constexpr int kPerRow = 9;

Node& ScrollingList(Node& menu, float top) {
  return Area(menu, "Generators", {0, top}, menu.Size() - Vec2(0, top)).Add<ScrollView>().content;
}

void AddFixedList(Node& list, MapToolManager& tool, BoardPosition cell, const MapDataGeneratorDrop& drops, int index) {
  Node& row = Area(list, fmt::format("Generator{}", index + 1), {0, static_cast<float>(index) * kPitch},
                   {list.Size().x, kPitch});
  Caption(row, fmt::format("G {}", index + 1), {0, 4}, 60, kWhite);
  for (int i = 0; const MapDataDropBlock& drop : drops.dropBlocks) {
    // An entry is identified by cell and position, not by its node, so the selection does not
    // depend on which nodes currently draw the row. The third drop sits at x 64 + 2 * 52 = 168.
    const MapToolManager::DropEntry entry{cell, i};
    Entry(
        row, drop.IsRandom() ? "RA" : drop.Token(), {64 + static_cast<float>(i) * kPitch, 0}, kPitch - 4,
        [&tool, entry] { return tool.selectedDrop == entry; }, [&tool, entry] { tool.selectedDrop = entry; })
        .node.name = fmt::format("Drop{}", i);
    ++i;
  }
}

void BuildFixedMenu(Node& menu, MapToolManager& tool) {
  std::vector<std::string> tokens(kWeightedDropTokens.begin(), kWeightedDropTokens.end());
  tokens.emplace_back("RA");
  for (int i = 0; const std::string& token : tokens) {
    Entry(menu, token, Vec2(i % 10, i / 10) * 47.f, 44, {}, [&tool, token] { tool.SetSelectedDrop(token); });
    ++i;
  }
  Watch(menu, [&tool] {
    for (int colour = 1; colour <= MapData::MaxBlockColor; ++colour) {
      // The digit keys must have consecutive values for this sum to work: colour 3 gives Digit1 +
      // 2, the 3 key, and sends N3.
      if (Input().WasKeyPressed(static_cast<Key>(ToInt(Key::Digit1) + colour - 1)))
        tool.SetSelectedDrop(fmt::format("N{}", colour));
    }
  });
  const auto shown = [&tool] {
    // std::pair takes copies of the cells and of their drops, so a result kept from earlier does
    // not change when the board is edited.
    return std::pair(tool.generators.Fixed(tool.Board()), tool.Board().dicGeneratorDropBlock);
  };
  Rebuild(ScrollingList(menu, 152), shown, [&tool](Node& list) {
    const std::vector<BoardPosition>& cells = tool.generators.Fixed(tool.Board());
    for (int count = 0; const BoardPosition cell : cells)
      AddFixedList(list, tool, cell, *tool.Board().dicGeneratorDropBlock.Find(cell), count++);
    list.SetSize({0, static_cast<float>(cells.size()) * kPitch});
  });
}

void AddWeightedList(Node& list, MapToolManager& tool, BoardPosition cell, int index, float height) {
  // The cell may have lost its list in this very frame.
  const auto drops = [&tool, cell] {
    const MapDataGeneratorSpecialDrop* found = tool.Board().dicGeneratorSpecialDropBlock.Find(cell);
    return found ? *found : MapDataGeneratorSpecialDrop{};
  };
  Node& block = Area(list, fmt::format("Weighted{}", index + 1), {0, static_cast<float>(index) * height},
                     {list.Size().x, height});
  Caption(block, fmt::format("GS {}", index + 1), {0, 0}, 90, kWhite);
  Text& total = Caption(block, "", {90, 0}, 120, kWhite);
  Watch(block, [&total, drops] {
    total.Set(drops().TotalProb());
    total.color = drops().TotalProb() == 100 ? kWhite : kRed;
  });
  for (int i = 0; const std::string_view token : kWeightedDropTokens) {
    // Nine kinds fit a row, and each takes two kRow heights, picture above field, plus a gap of 4.
    // Index 10 gets column 1 of the second row, at x 52.
    const Vec2 at = Vec2(0, kRow) + Vec2(i % kPerRow, i / kPerRow) * Vec2(kPitch, 2 * kRow + 4);
    AddToolPicture(Area(block, "Kind", at, {kPitch - 4, kRow}), std::string(token), kRow - 2);
    const auto setProb = [&tool, cell, i, token](const std::string& text) {
      // Text that is no number counts as 0, and a negative number is raised to 0. The total is not
      // forced to 100; it only turns red when it differs.
      tool.Board().SetGeneratorSpecialDropBlock(cell, i, token, std::max(ParseInt(text).value_or(0), 0));
    };
    Field(
        block, std::string(token), at + Vec2(0, kRow), kPitch - 4,
        [drops, i] { return std::to_string(drops().dropBlocks[i].prob); }, setProb)
        .maxBytes = 3;
    ++i;
  }
}

void BuildWeightedMenu(Node& menu, MapToolManager& tool) {
  constexpr float kHeight = 310;
  // Only the cells are given to Rebuild, not the weights: fields and totals fetch those through
  // their own getters, so typing a weight needs no new list.
  const auto cells = [&tool] { return tool.generators.Weighted(tool.Board()); };
  Rebuild(ScrollingList(menu, 0), cells, [&tool, cells](Node& list) {
    int count = 0;
    for (const BoardPosition cell : cells()) AddWeightedList(list, tool, cell, count++, kHeight);
    list.SetSize({0, static_cast<float>(count) * kHeight});
  });
}

}  // namespace

void BuildGeneratorMenus(Node& panel, MapToolManager& tool) {
  const auto section = [&](Getter<bool> shown) -> Node& {
    return ShownWhile(panel, {14, 14}, panel.Size() - 28.f, std::move(shown));
  };
  // The getters capture the tool's own string through this reference, so they see later
  // selections, and the tool must outlive the panel.
  const std::string& key = tool.SelectedSpriteKey;
  BuildFixedMenu(section([&key] { return key == "G"; }), tool);
  BuildWeightedMenu(section([&key] { return key == "GS"; }), tool);
  Node& help = section([&key] { return key != "G" && key != "GS"; });
  for (float y = 0; const char* line :
                    {"Click or drag to apply the chosen tool.", "Right-click to clear a cell.",
                     "Choose G or GS to edit what generators drop.", "Shift-click an entry: the levels that have it.",
                     "Ctrl-click an entry: the levels that drop it."}) {
    Caption(help, line, {0, std::exchange(y, y + kRow)}, help.Size().x);
  }
}

}  // namespace plosk
