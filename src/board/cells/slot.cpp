/*
 * Holds a cell's contents, its links to neighbours and its gravity, and moves the change counts
 * when something that match search or gravity reads has changed. LinkNeighbours has to come before
 * SetWall, as it would restore links that walls had cut. The direction getters turn a falling
 * piece's view into a board side through `kFrames`.
 */
#include "board/cells/slot.hpp"

#include "board/board_manager.hpp"
#include "board/cells/slot_gravity.hpp"
#include "engine/drawing/image.hpp"
#include "pieces/blockers/block_interface.hpp"

namespace plosk {
namespace {

// The sides of a cell as a piece falling through it sees them, by DropDirection.
struct FallingFrame {
  Side up, left, right, downLeft, downRight;
};
// Rows follow the order in SideOf: falling to Bottom, Right, Left, Top. Each is the first row
// turned: for a piece falling right, up is Left and left is Bottom, so down-left is BottomRight.
constexpr std::array<FallingFrame, 4> kFrames{{
    {Side::Top, Side::Left, Side::Right, Side::BottomLeft, Side::BottomRight},
    {Side::Left, Side::Bottom, Side::Top, Side::BottomRight, Side::TopRight},
    {Side::Right, Side::Top, Side::Bottom, Side::TopLeft, Side::BottomLeft},
    {Side::Bottom, Side::Right, Side::Left, Side::TopRight, Side::TopLeft},
}};

const FallingFrame& FrameOf(DropDirection direction) { return kFrames[ToInt(direction)]; }

}  // namespace

Slot::Slot() : slotForChip(node.Add<SlotForChip>()), slotGravity(node.Add<SlotGravity>(*this)) {
  slotForChip->slot = this;
}

// Its neighbours' links to it are empty from now on.
void Slot::OnDestroyed() { SearchAndGravityChange::Note(); }

void Slot::SetSlotBackground(std::string_view sprite) { node.Require<Image>().SetSprite(sprite); }

void Slot::SetChip(Chip* chip) {
  if (chip) return slotForChip->SetChip(chip);
  slotForChip->chip = nullptr;
  SearchAndGravityChange::Note();
  BoardManager::main->boardData->chips(x, y) = MapBoardData::kNoChip;
}

void Slot::SetBlock(BlockInterface* newBlock) {
  block = newBlock;
  // Gravity does not read the blocker itself; a blocker acts on it through `gravity`, which notes
  // its own changes.
  BoardChangeCount::Note();
  if (block) block->node.SetParent(node);
  BoardManager::main->boardData->blocks(x, y) = block ? block->blockType : IBlockType::None;
}

void Slot::LinkNeighbours() {
  for (Side side : Utils::allSides) nearSlot[ToInt(side)] = BoardManager::main->GetNearSlot(x, y, side);
  SearchAndGravityChange::Note();
}

void Slot::SetWall(Side side) {
  // The neighbour's link goes first, while Item can still find it. Links on other sides stay,
  // diagonal ones too.
  if (Slot* neighbour = Item(side)) neighbour->nearSlot[ToInt(Utils::MirrorSide(side))] = nullptr;
  nearSlot[ToInt(side)] = nullptr;
  SearchAndGravityChange::Note();
}

Slot* Slot::GetNearSlotDropUp() const { return Item(FrameOf(dropDirection).up); }
Slot* Slot::GetNearSlotDropLeft() const { return Item(FrameOf(dropDirection).left); }
Slot* Slot::GetNearSlotDropRight() const { return Item(FrameOf(dropDirection).right); }
Slot* Slot::GetNearSlotDropDownLeft() const { return Item(FrameOf(dropDirection).downLeft); }
Slot* Slot::GetNearSlotDropDownRight() const { return Item(FrameOf(dropDirection).downRight); }

Slot* Slot::GetNearSlotDropHead() const {
  for (Side side : Utils::straightSides) {
    Slot* neighbour = Item(side);
    // The cell above feeds this one when it falls down, for its own up is then Top, the side it
    // lies on.
    if (neighbour && FrameOf(neighbour->dropDirection).up == side) return neighbour;
  }
  return nullptr;
}

bool Slot::GetShadow() const { return slotGravity->shadow; }

bool Slot::GetChipShadow() const {
  const Slot* head = GetNearSlotDropHead();
  for (const Slot* feeder = head; feeder && feeder->gravity && !feeder->isPausingGravity;) {
    if (feeder->GetChip()) return true;
    // A cell feeds only the one it falls toward, so a walk upstream can circle back only through
    // this cell and then its head.
    feeder = feeder->GetNearSlotDropHead();
    // A ring of cells feeds itself.
    if (feeder == head) return true;
  }
  return false;
}

void Slot::PauseGravity(float seconds) {
  // An earlier timer left running would end this pause too soon.
  gravityPause.Stop();
  isPausingGravity = true;
  isInfinityPauseGravity = seconds <= 0;
  if (!isInfinityPauseGravity) gravityPause = After(seconds, [this] { isPausingGravity = false; });
}

void Slot::ResumeGravity() {
  gravityPause.Stop();
  isPausingGravity = isInfinityPauseGravity = false;
}

}  // namespace plosk
