/*
 * Draws the board being edited and turns presses on it into edits. BuildBoardView lays down one
 * lasting square per cell, which passes presses to the tool, and beside them a child node whose
 * pictures DrawBoard makes from the current state. Pictures hold no state: a press or an area
 * button changes the tool or its board, and the drawing follows from that. Sorting numbers settle
 * what lies on top, with walls at 1, area and figure frames at 2 and area buttons at 3.
 */
#include "editor/view/tool_pictures.hpp"
#include "editor/view/views.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {
namespace {

constexpr float kCell = 80;
constexpr float kCorner = 27;
constexpr float kBadge = 28;
constexpr Color kMovingColor = Color::Rgb(0x4dd2ff), kTurningColor = Color::Rgb(0xffd43b);

// The centre of a cell, measured from the middle of the board: {4, 4} lies at (0, 0) and {0, 0} at
// (-320, -320). Rows count upwards.
Vec2 PlaceOf(BoardPosition cell) { return (Vec2(cell.x, cell.y) - 4.f) * kCell; }

// Takes a press, and the pointer coming over it while a button is held, so that a drag paints.
class MapToolSlot : public PointerTarget {
 public:
  MapToolSlot(MapToolManager& tool, BoardPosition cell) : tool(tool), cell(cell) {}
  void OnPointerDown(const PointerEvent& event) override {
    tool.OnSelectSlot(cell, event.button == PointerButton::Secondary);
  }
  void OnPointerEnter(const PointerEvent& event) override { OnPointerDown(event); }

 private:
  MapToolManager& tool;
  const BoardPosition cell;
};

void Note(Node& parent, std::string text, Vec2 at, Color color = kWhite) {
  theme::Label(parent, {.text = std::move(text), .at = at, .look = theme::Outlined(17, theme::kNight)}).color = color;
}

// The key of the picture for the cell's piece, or an empty string where none is drawn. Yarn hides
// the sign for an empty cell, and a random chip shows only if it carries a power-up.
std::string PieceToken(const MapBoardData& board, BoardPosition cell) {
  if (board.chips[cell] == MapBoardData::kNoChip) return board.yarn[cell] ? "" : "E";
  if (board.chips[cell] == MapBoardData::kRandomChip && board.powerUps[cell] == Powerup::None) return "";
  return MapData::GetChipJsonFormat(MapData::GetChipTypeFromPower(board.powerUps[cell]), board.chips[cell]);
}

// What fills the cell, from the floor up.
void DrawContents(Node& node, const MapToolManager& tool, const MapBoardData& board, BoardPosition cell) {
  // Each call adds its picture over the earlier ones, so the order of the calls below is the order
  // of the layers.
  const auto layer = [&](bool shown, const std::string& key, float size = kCell * .9f) {
    if (shown && !key.empty()) AddToolPicture(node, key, size);
  };
  const auto numbered = [&](const Grid<int>& grid, const char* pattern) {
    // The pattern is known only at run time, hence fmt::runtime; "RBN{:02}" with 3 gives "RBN03".
    if (grid[cell] > 0) AddToolPicture(node, fmt::format(fmt::runtime(pattern), grid[cell]), kCell * .95f);
  };
  const IBlockType block = board.blocks[cell];
  numbered(board.railImage, "RI{}");
  // A rail with an image of its own was drawn above, so the plain sign is left out. The pending
  // cell shows it too, though the board may hold no rail there yet.
  layer((board.rail[cell] && board.railImage[cell] == 0) || tool.cellEditor.selectedRailPosition == cell, "Rail");
  layer(board.jellyTile[cell], "J");
  layer(board.milkTile[cell], "MK");
  numbered(board.rockCandyTile, "B{}");
  // The piece shows in a free cell or under an obstacle that can hold a chip; other obstacles
  // stand alone.
  layer(block == IBlockType::None || MapData::IsBlockTypeIncludingChip(block), PieceToken(board, cell), kCell * .8f);
  layer(block != IBlockType::None, MapData::GetBlockJsonFormat(block));
  numbered(board.tunnel, "TN{}");
  numbered(board.ribbon, "RBN{:02}");
  numbered(board.knot, "KNOT.{}");
  layer(board.yarn[cell], "YARN", kCell * .6f);
  numbered(board.clothButton, "CBTN.{}");
  if (MapData::IsNumberChocolate(block)) Note(node, std::to_string(board.inOrder[cell]), {0, 0});
  if (block == IBlockType::PastryBag)
    Note(node, fmt::format("{}/{}", board.param1[cell], board.param2[cell]), {0, -kCorner});
}

// The small marks around the cell's rim.
// The generators in the editor's numbering.
struct Numbered {
  // References into the tool's own vectors, meant to last for one drawing.
  const std::vector<BoardPosition>& fixed;
  const std::vector<BoardPosition>& weighted;
};

void DrawMarks(Node& node, const MapToolManager& tool, const MapBoardData& board, BoardPosition cell,
               Numbered generators) {
  // The side is a direction from the middle, scaled by kCorner: {-1, 1} puts the mark at (-27,
  // 27), the upper left.
  const auto mark = [&](bool shown, const char* key, Vec2 side, float size = kBadge) {
    if (shown) AddToolPicture(node, key, size, side * kCorner);
  };
  // Ordinary downward gravity is drawn very faintly, so that cells which differ from it stand out.
  const bool plainGravity = board.dropDirection[cell] == DropDirection::Down && !board.dropLock[cell];
  if (tool.layers.directions) {
    const std::string arrow =
        fmt::format("D{}{}", "DRLU"[ToInt(board.dropDirection[cell])], board.dropLock[cell] ? "L" : "");
    AddToolPicture(node, arrow, kCell * .4f).SetOpacity(plainGravity ? .12f : .85f);
  }
  if (const BoardPosition* next = board.dicRailNextPosition.Find(cell))
    Note(node, fmt::format("({0},{1})", next->x, next->y), {0, -kCorner});

  // NumberIn gives 0 for a cell not in the list, so the sum tells whether there is a generator at
  // all and the larger value is its number.
  const int fixed = NumberIn(generators.fixed, cell), weighted = NumberIn(generators.weighted, cell);
  mark(fixed > 0, "G", {-1, 1});
  mark(weighted > 0, "GS", {-1, 1});
  const bool highlighted = tool.selectedDrop && tool.selectedDrop->generator == cell;
  if (fixed + weighted > 0)
    Note(node, std::to_string(std::max(fixed, weighted)), {-kCorner, 4},
         highlighted ? tool_ui::kRed : Color::Rgb(0xfcba5a));

  mark(cell == BoardPosition{board.gateEnterX, board.gateEnterY}, "GateEnter", {0, 1});
  mark(board.IsExitPosition(cell.x, cell.y), "GateExit", {0, 1});
  mark(board.bringDownGenerator[cell], "BDS", {1, 1}, 40);
  mark(board.bringDownGoal[cell], "BDE", {1, 1}, 40);
  mark(cell == BoardPosition{board.tutorial1X, board.tutorial1Y} ||
           cell == BoardPosition{board.tutorial2X, board.tutorial2Y},
       "Tutorial", {1, -1});
  mark(board.safeObsSlot[cell], "Safe", {-1, -1});
  // Walls lie on the cell's upper and right edges, half a cell from the middle. They are sorted
  // above the squares, as a neighbour drawn later would otherwise cover half of them.
  if (board.wallsH[cell]) AddToolPicture(node, "WH", kCell, {0, kCell / 2}).SetSorting({1});
  if (board.wallsV[cell]) AddToolPicture(node, "WV", kCell, {kCell / 2, 0}).SetSorting({1});
}

Node& Cover(Node& parent, CellRect cells, Color color) {
  const Vec2 size = Vec2(cells.width, cells.height) * kCell;
  // Moves from the top left cell's centre to the middle of the whole rectangle. For 2 by 3 cells
  // from {1, 5}, (-240, 80) plus (40, -80) gives (-200, 0).
  const Vec2 centre = PlaceOf({cells.left, cells.top}) + (size - kCell) * Vec2(.5f, -.5f);
  return AddImage(parent, "editor/frame", {.at = centre, .size = size, .color = color}).node.SetSorting({2});
}

void DrawFigure(Node& parent, BoardPosition cell, RescueGingerManSize size) {
  const int width = Utils::GetRescueGingerManSizeWidth(size), height = Utils::GetRescueGingerManSizeHeight(size);
  // No width means that no figure is placed at this cell.
  if (width == 0) return;
  // Pictures are named with the shorter side first, so a lying figure uses the standing one turned
  // by 90 degrees: 3 by 2 takes "figure_2x3".
  const auto [narrow, tall] = std::minmax(width, height);
  Node& frame = Cover(parent, {cell.x, cell.y, width, height}, kWhite).SetOpacity(.65f);
  AddImage(frame, fmt::format("board/figure_{}x{}", narrow, tall), {.size = Vec2(narrow, tall) * kCell})
      .node.SetRotation(width > height ? 90 : 0);
}

void DrawAreas(Node& parent, const MapToolManager& tool, const MapBoardData& board) {
  for (const MapDataMovingSlot& area : board.listMovingSlot) {
    if (!tool.layers.moving) break;
    // The start cell's shift holds for the whole area, so it also places the pale frame at the
    // destination. The arrow is as long as the shift and centred halfway, and so runs from one
    // middle to the other.
    const Vec2 way = PlaceOf({area.targetX, area.targetY}) - PlaceOf({area.startX, area.startY});
    Node& frame = Cover(parent, area.Rect(), kMovingColor);
    AddImage(frame, "editor/frame", {.at = way, .size = frame.Size(), .color = kMovingColor.WithAlpha(.3f)});
    AddImage(frame, "editor/arrow", {.at = way / 2.f, .size = {glm::length(way), 44}, .color = kMovingColor})
        .node.SetRotation(AngleOf(way));
  }
  for (const MapDataRotationSlot& area : board.listRotationSlot) {
    if (!tool.layers.rotating) break;
    Node& frame = Cover(parent, area.Rect(), kTurningColor);
    AddImage(frame, "ui/icon_retry", {.size = Vec2(kCell), .color = kTurningColor})
        .node.SetScale({area.isClockwork ? 1 : -1, 1});
  }
}

// A dot wherever the chosen area tool can place an area or remove one.
void AddAreaButtons(Node& parent, MapToolManager& tool, BoardPosition cell) {
  const auto dot = [&](const char* kind, Vec2 at, Color color, Action onClick) {
    Node& node =
        AddImage(parent, "ui/circle",
                 {.name = fmt::format("{}{}{}", kind, cell.x, cell.y), .at = at, .size = Vec2(26), .color = color})
            .node;
    node.SetSorting({3}).Add<Button>().OnClick(node, std::move(onClick)).padding = 14;
  };
  const MapBoardData& board = tool.Board();
  if (tool.SelectedSpriteKey == "Moving") {
    const bool placed = MovingAreaTool::IsPlaced(board, cell);
    // An area already there keeps its dot whatever the current settings are, or it could not be
    // removed after they change.
    if (!placed && !tool.slotMovingMenu.Fits(board, cell)) return;
    dot("Move", PlaceOf(cell), placed ? tool_ui::kChosen : kMovingColor,
        [&tool, cell] { tool.slotMovingMenu.Toggle(tool.Board(), cell); });
  } else if (tool.SelectedSpriteKey == "Rotation") {
    const MapDataRotationSlot* placed = RotatingAreaTool::Placed(board, cell);
    if (!placed && !tool.slotRotationMenu.Fits(board, cell)) return;
    // A placed area answers by its own record, since the tool's size may have changed since. On a
    // corner the dot moves half a cell left and down: for {4, 4} to (-40, -40).
    const bool onCorner = placed ? placed->isGrid : tool.slotRotationMenu.IsGrid();
    dot("Turn", PlaceOf(cell) - (onCorner ? kCell / 2 : 0), placed ? tool_ui::kChosen : kTurningColor,
        [&tool, cell] { tool.slotRotationMenu.Toggle(tool.Board(), cell); });
  }
}

void DrawBoard(Node& parent, MapToolManager& tool) {
  const MapBoardData& board = tool.Board();
  // Fetched once per drawing, which also brings the numbers up to date with the board before any
  // cell shows one.
  const Numbered generators{tool.generators.Fixed(board), tool.generators.Weighted(board)};
  for (const BoardPosition cell : kAllPositions) {
    if (board.slots[cell]) {
      Node& square =
          AddImage(parent, "editor/box", {.at = PlaceOf(cell), .size = Vec2(kCell - 2), .color = Color::Rgb(0x55469c)})
              .node;
      DrawContents(square, tool, board, cell);
      DrawMarks(square, tool, board, cell, generators);
    }
    // Outside the test for an open cell, because a figure's corner may lie over a hole.
    if (tool.layers.figures) DrawFigure(parent, cell, board.rescueGinerManSize[cell]);
    AddAreaButtons(parent, tool, cell);
  }
  DrawAreas(parent, tool, board);
}

}  // namespace

void BuildBoardView(Node& area, MapToolManager& tool) {
  for (const BoardPosition cell : kAllPositions) {
    // Named row first, so the cell {2, 5} is "5x2", whereas the area dots put x first.
    const ImageOptions look{.name = fmt::format("{}x{}", cell.y, cell.x),
                            .at = PlaceOf(cell),
                            .size = Vec2(kCell - 2),
                            .color = tool_ui::kPanel.WithAlpha(.5f)};
    // The square is 2 smaller than the cell, and a padding of 1 on each side makes up for it,
    // leaving no dead strip between neighbours during a drag.
    AddImage(area, "editor/box", look).node.Add<MapToolSlot>(tool, cell).padding = 1;
  }
  for (int i = 0; i < kBoardSize; ++i) {
    Note(area, std::to_string(i), PlaceOf({i, 0}) - Vec2(0, 52), tool_ui::kDim);
    Note(area, std::to_string(i), PlaceOf({0, i}) - Vec2(52, 0), tool_ui::kDim);
  }
  const auto everythingShown = [&tool] {
    // Lists all that DrawBoard reads; anything new that it draws from belongs here as well. The
    // tuple holds copies, not references, so an earlier result stays as it was when the board is
    // edited.
    return std::tuple(tool.Board(), tool.generators.Fixed(tool.Board()), tool.generators.Weighted(tool.Board()),
                      tool.layers, tool.SelectedSpriteKey, tool.slotMovingMenu, tool.slotRotationMenu,
                      tool.selectedDrop, tool.cellEditor.selectedRailPosition);
  };
  tool_ui::Rebuild(area.AddChild("Pictures"), everythingShown, [&tool](Node& pictures) { DrawBoard(pictures, tool); });
}

}  // namespace plosk
