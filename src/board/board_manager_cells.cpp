/*
 * Keeps the grid of slots, converts between cells and positions, and rebuilds what depends on how
 * the slots lie next to each other. PutSlot writes the slot array and the matching flag in
 * boardData together, and MoveSlot builds on it to carry a slot and its map data to a free cell.
 * Neither of them renews neighbour links, walls or tunnel pipes; RefreshNearSlots does that for
 * the whole board.
 */
#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/cells/slot_gravity.hpp"
#include "board/cells/wall.hpp"
#include "board/content_assistant.hpp"

namespace plosk {
namespace {

// The cell coordinate of the board's centre. A board of 9 would give 4, so column 4 would lie at
// offset 0; an even size gives a half, and the centre falls between two cells.
constexpr float kMiddle = (kBoardSize - 1) / 2.f;

// The two closed sides of tunnel kinds 1 to 6.
constexpr std::array<std::array<Side, 2>, 6> kTunnelWalls{{{Side::Top, Side::Bottom},
                                                           {Side::Left, Side::Right},
                                                           {Side::Top, Side::Right},
                                                           {Side::Top, Side::Left},
                                                           {Side::Left, Side::Bottom},
                                                           {Side::Right, Side::Bottom}}};

}  // namespace

Vec2 BoardManager::CellOffset(BoardPosition cell) { return (Vec2(cell.x, cell.y) - kMiddle) * slotoffset; }

std::string BoardManager::NameAt(std::string_view prefix, BoardPosition cell) {
  return fmt::format("{}{}x{}", prefix, cell.x, cell.y);
}

BlockInterface* BoardManager::GetBlock(int x, int y) const {
  const Slot* slot = GetSlot(x, y);
  return slot ? slot->GetBlock() : nullptr;
}

// Gives a fresh list without the gaps, so callers need no null check and can change the grid while
// they loop.
std::vector<Slot*> BoardManager::AllSlots() const {
  std::vector<Slot*> all;
  all.reserve(slots.size());
  for (Slot* slot : slots) {
    if (slot) all.push_back(slot);
  }
  return all;
}

Vec2 BoardManager::GetSlotPosition(int x, int y) const { return slotGroup->ToWorld(CellOffset({x, y})); }

Slot* BoardManager::GetSlotAt(Vec2 world) const {
  if (!slotGroup) return nullptr;
  // The inverse of CellOffset. Rounding makes a cell reach half a slotoffset to each side of its
  // centre: 2.4 belongs to cell 2 and 2.6 to cell 3.
  const glm::ivec2 cell = glm::round(slotGroup->ToLocal(world) / slotoffset + kMiddle);
  return GetSlot(cell.x, cell.y);
}

bool BoardManager::IsGeneratorPosition(BoardPosition cell) const {
  return dicGeneratorDrop.Contains(cell) || dicGeneratorSpecialDrop.Contains(cell);
}

void BoardManager::PutSlot(BoardPosition position, Slot* slot) {
  boardData->slots[position] = slot != nullptr;
  // The array runs column by column: the index is y + x * kBoardSize, not the other way round.
  slots[position.y + position.x * kBoardSize] = slot;
  BoardChangeCount::Note();
  // Clearing a cell leaves the coordinates of the slot that was there untouched; MoveSlot sets
  // them by putting the slot down again.
  if (!slot) return;
  slot->x = position.x;
  slot->y = position.y;
}

float BoardManager::MoveSlot(int fromX, int fromY, int targetX, int targetY, float movingTime, Ease easeType) {
  const BoardPosition from{fromX, fromY};
  const BoardPosition target{targetX, targetY};
  Slot* slot = GetSlot(from);
  // Nothing moves without a slot to take or a free cell on the board to take it to, and the caller
  // gets its own movingTime back.
  if (!slot || !target.IsOnBoard() || GetSlot(target)) return movingTime;

  PutSlot(from, nullptr);
  PutSlot(target, slot);
  MapBoardData& data = *boardData;
  data.chips[target] = std::exchange(data.chips[from], 0);
  data.blocks[target] = std::exchange(data.blocks[from], IBlockType::None);
  data.tunnel[target] = std::exchange(data.tunnel[from], 0);
  data.safeObsSlot[target] = data.safeObsSlot[from];

  const float cells = glm::distance(slot->node.LocalPosition(), CellOffset(target)) / slotoffset;
  // The time grows with the cube root of the distance: one cell takes movingTime, eight cells only
  // twice that. The distance starts at the node's present place, which matters if it is still
  // moving.
  const float duration = movingTime * std::cbrt(cells);
  slot->node.LocalMoveTo(CellOffset(target), duration).Ease(easeType);
  return duration;
}

void BoardManager::RefreshNearSlots() {
  for (Slot* slot : AllSlots()) {
    slot->LinkNeighbours();
    // Cells that share a side differ by one in x + y, which makes a checkerboard: (2,3) sums to 5
    // and gets cell_1. Railroad slots keep their own background.
    if (!slot->isRailRoad) slot->SetSlotBackground((slot->x + slot->y) % 2 == 0 ? "board/cell_0" : "board/cell_1");
  }
  RefreshTunnelWall();
  RefreshWall();
  SlotGravity::Reshading();
}

void BoardManager::RefreshTunnelWall() {
  // The old pipes go first, so repeated refreshes do not pile them up.
  DestroyAll(tunnelPipes);
  for (Slot* slot : AllSlots()) {
    const int kind = boardData->tunnel[slot->Position()];
    if (kind == 0) continue;
    // Any kind but 0 closes the diagonals; only kinds found in kTunnelWalls also close two
    // straight sides and get a pipe. Kind 3 reads entry 2, top and right.
    for (Side side : Utils::slantedSides) slot->SetWall(side);
    if (kind < 1 || kind > std::ssize(kTunnelWalls)) continue;
    for (Side side : kTunnelWalls[kind - 1]) slot->SetWall(side);
    tunnelPipes.emplace_back(ContentAssistant::PutItem(fmt::format("Tunnel{}", kind), slot->node));
  }
}

void BoardManager::RefreshWall() {
  for (Wall* wall : listWall) {
    if (wall) wall->Initialize();
  }
  for (Slot* slot : AllSlots()) {
    if (boardData->blocks[slot->Position()] != IBlockType::DiggingBlank) continue;
    for (Side side : Utils::straightSides) slot->SetWall(side);
  }
}

void BoardManager::DestroyAll(std::vector<Ref<Node>>& objects) {
  // The list is emptied before the first Destroy, so code reached from there finds no
  // half-destroyed entries in it. References whose object is already gone are skipped.
  for (const auto doomed = std::exchange(objects, {}); Node * object : doomed) {
    if (object) object->Destroy();
  }
}

}  // namespace plosk
