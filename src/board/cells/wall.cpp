#include "board/cells/wall.hpp"

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"

namespace plosk {

void Wall::Initialize() {
  const BoardManager& board = *BoardManager::main;
  const Side side = h ? Side::Top : Side::Right;
  Slot* own = board.GetSlot(cell);
  Slot* other = board.GetSlot(cell.Toward(side));
  if (!own || !other) return node.Destroy();

  node.SetParent(own->node, Keep::Local);
  node.SetLocalPosition(SideVector(side) * BoardManager::slotoffset / 2.f).SetRotation(h ? -90 : 0);
  own->SetWall(side);
  // Nothing slides past the wall into the cell below it, or into the cell to its right.
  if (h) {
    own->SetWall(Side::TopLeft);
    own->SetWall(Side::TopRight);
  } else {
    other->SetWall(Side::TopLeft);
    other->SetWall(Side::BottomLeft);
  }
}

}  // namespace plosk
