/*
 * Builds the editor's log panel, which is visible while tool.isConsoleShown holds. The panel's
 * height gives the number of rows, the console hands over that many of its latest lines, and each
 * becomes one shortened row of text in the colour of its level.
 */
#include "editor/view/views.hpp"

namespace plosk {
namespace {

using namespace tool_ui;

constexpr float kLineHeight = 24;
constexpr size_t kLongestLine = 72;

// The level's numeric value is the index, so LogLevel must stay within 0 to 3 and keep its order
// in step with these colours.
Color ColourOf(LogLevel level) {
  constexpr std::array kColours{kDim, Color::Rgb(0xffd43b), Color::Rgb(0xff6b6b), Color::Rgb(0xff6b6b)};
  return kColours[static_cast<size_t>(level)];
}

// One line a row; the end of a longer one is cut rather than shrunk into a blur.
std::string Shortened(const std::string& text) {
  // Without a line break find gives npos and the whole text stays. An 80-byte line then becomes
  // its first 69 bytes plus three dots, 72 in all.
  std::string line = text.substr(0, text.find('\n'));
  return line.size() <= kLongestLine ? line : line.substr(0, kLongestLine - 3) + "...";
}

}  // namespace

void BuildConsole(Node& canvas, MapToolManager& tool, Vec2 at, Vec2 size) {
  Node& area = ShownWhile(canvas, at, size, [&tool] { return tool.isConsoleShown; });
  area.name = "Console";
  Node& panel = Box(area, "Panel", {0, 0}, size, Color::Rgb(0x0f0d1a));
  Caption(panel, "Log, latest last", {14, 6}, size.x - 28, kWhite);
  // The cast drops a part row: a height of 300 leaves 244, and 244 / 24 gives 10 rows.
  const auto rows = static_cast<size_t>((size.y - 56) / kLineHeight);
  Rebuild(
      Area(panel, "Lines", {14, 48}, size - Vec2(28, 56)), [&tool] { return tool.console.Heard(); },
      [&tool, rows](Node& lines) {
        for (float y = 0; const EditorConsole::Line& line : tool.console.Latest(rows)) {
          Area(lines, "Line", {0, std::exchange(y, y + kLineHeight)}, {lines.Size().x, kLineHeight})
              .Add<Text>(Shortened(line.text),
                         TextLook{.size = 15, .color = ColourOf(line.level), .align = TextAlign::Left, .heavy = false});
        }
      });
}

}  // namespace plosk
