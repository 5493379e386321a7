/*
 * Gives the rail cells their pictures, then follows the level's next positions to link the cells
 * into loops, and marks jumps with pairs of portals. The pictures must be set before the loops are
 * walked, because PutPortals turns its portals by the `railImage` of both ends.
 */
#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/content_assistant.hpp"
#include "board/rail_pictures.hpp"
#include "engine/core/random.hpp"

namespace plosk {
namespace {

// Null unless the two are side by side.
Side SideBetween(BoardPosition from, BoardPosition to) {
  for (Side side : Utils::straightSides) {
    if (from.Toward(side) == to) return side;
  }
  return Side::Null;
}

// For a rail to which the level gives no picture: the one that fits its neighbours.
int FittingRailImage(const MapBoardData& board, BoardPosition cell) {
  RailCourse course;
  // The record maps a cell to its next one, so finding the cell before this one takes a pass over
  // the links. A jump gives Side::Null and counts as no neighbour.
  for (const auto& [from, to] : board.dicRailNextPosition) {
    if (from == cell) course.out = SideBetween(cell, to);
    if (to == cell) course.in = SideBetween(cell, from);
  }
  // A missing side is taken straight across from the known one: in at the bottom goes out at the
  // top. With neither known, the rail runs from left to right.
  if (course.out == Side::Null) course.out = course.in == Side::Null ? Side::Right : Utils::MirrorSide(course.in);
  if (course.in == Side::Null || course.in == course.out) course.in = Utils::MirrorSide(course.out);
  return static_cast<int>(std::ranges::find(kRailCourses, course) - kRailCourses.begin());
}

// The cells of the rail through `start`, each linked to the next; none unless it closes.
std::vector<Slot*> LinkLoop(const BoardManager& board, Slot& start, Grid<bool>& visited) {
  std::vector<Slot*> loop;
  // `loop.empty()` lets the first step through, where `slot` is still `start`.
  for (Slot* slot = &start; slot != &start || loop.empty(); slot = slot->railNextSlot) {
    visited[slot->Position()] = true;
    const BoardPosition* nextPosition = board.boardData->dicRailNextPosition.Find(slot->Position());
    Slot* next = nextPosition ? board.GetSlot(*nextPosition) : nullptr;
    // Running into a visited cell other than the start means the path does not close: in A, B, C,
    // B it stops at C. Links made so far stay set.
    if (!next || (next != &start && visited[next->Position()])) {
      LogWarning("({},{}) rail next position is null", slot->x, slot->y);
      return {};
    }
    slot->railNextSlot = next;
    loop.push_back(slot);
  }
  return loop;
}

bool IsJump(const Slot& from, const Slot& to) { return std::abs(from.x - to.x) > 1 || std::abs(from.y - to.y) > 1; }

void PutPortals(const Slot& from, const Slot& to, int colorId) {
  const std::string name = fmt::format("EffPotal{}", BoardManager::chipTypesSimple[colorId]);
  ContentAssistant::PutItem(name, from.node).SetRotation(TurnToward(kRailCourses[from.railImage].out));
  ContentAssistant::PutItem(name, to.node).SetRotation(TurnToward(kRailCourses[to.railImage].in));
}

}  // namespace

void BoardManager::SetRailSlot() {
  std::vector<Slot*> rails = AllSlots();
  std::erase_if(rails, [](const Slot* slot) { return !slot->isRailRoad; });
  for (Slot* slot : rails) {
    const int given = boardData->railImage[slot->Position()];
    // Picture 0 counts as none given, like one past the table.
    slot->railImage =
        given > 0 && given < std::ssize(kRailCourses) ? given : FittingRailImage(*boardData, slot->Position());
    slot->SetSlotBackground(fmt::format("board/rail_{}", slot->railImage));
  }

  Grid<bool> visited;
  // The first colour is random and each jump takes the next, wrapped round by the remainder. Both
  // ends of a jump share one.
  int portals = CosmeticRandom().Range(0, MapData::MaxBlockColor);
  for (Slot* start : rails) {
    if (visited[start->Position()]) continue;
    const std::vector<Slot*> loop = LinkLoop(*this, *start, visited);
    if (!loop.empty()) listRailStartSlot.emplace_back(start);
    for (const Slot* slot : loop) {
      if (IsJump(*slot, *slot->railNextSlot))
        PutPortals(*slot, *slot->railNextSlot, portals++ % MapData::MaxBlockColor);
    }
  }
}

}  // namespace plosk
