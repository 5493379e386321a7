/*
 * Strings threads between cloth buttons and unravels them when a button falls. StringBoard lays
 * each thread from both of its buttons and then links the cells, so that dicYarn leads along a
 * thread in either direction. A button worn down by BlockCrush runs Fall, which sends
 * RemoveYarnPath along the four sides; the path removes cell after cell until it reaches another
 * button. The pictures left in dicYarnImg tell whether that button still has a thread to hold it.
 */
#include "pieces/blockers/chains/yarn.hpp"

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/spawn_strings.hpp"
#include "shell/sound/sound_sfx.hpp"

namespace plosk {
namespace {

Yarn* YarnOn(const Slot* cell) { return cell ? dynamic_cast<Yarn*>(cell->GetBlock()) : nullptr; }

// The cells from a button up to, but not including, the next button on that side; none if no thread leads to one.
std::vector<Slot*> ThreadFrom(Slot& button, Side side) {
  const BoardManager& board = *BoardManager::main;
  std::vector<Slot*> cells{&button};
  // A button, two thread cells and a second button give three cells. Running off the board or onto
  // a cell without yarn ends the loop, and nothing is returned.
  while (Slot* next = board.GetSlot(cells.back()->Position().Toward(side))) {
    if (!board.boardData->yarn[next->Position()]) break;
    if (board.boardData->clothButton[next->Position()] > 0) return cells;
    cells.push_back(next);
  }
  return {};
}

}  // namespace

Yarn::Yarn() : BlockInterface({}) { blockType = IBlockType::Yarn; }

void Yarn::StringBoard() {
  const MapBoardData& record = *BoardManager::main->boardData;
  std::vector<Slot*> buttons = BoardManager::main->AllSlots();
  std::erase_if(buttons, [&](const Slot* cell) {
    return !record.yarn[cell->Position()] || record.clothButton[cell->Position()] < 1;
  });
  // Each pass draws the half threads that point away from its button. The far button is left out
  // because its own pass, coming the other way, draws the opposite halves.
  for (Slot* button : buttons) {
    for (const Side side : Utils::straightSides) LayThread(*button, side);
  }
  // Waits until all threads are laid, as LinkToward can only find cells that already hold yarn.
  for (const Slot* button : buttons) {
    for (const Side side : Utils::straightSides) {
      if (Yarn* yarn = YarnOn(button)) yarn->LinkToward(side);
    }
  }
}

void Yarn::LayThread(Slot& button, Side side) {
  BoardManager& board = *BoardManager::main;
  for (Slot* cell : ThreadFrom(button, side)) {
    // Where threads cross, the second one reuses the cell. A cell taken by another kind of block
    // stays as it is and gets no thread.
    if (!cell->GetBlock()) {
      static_cast<Yarn&>(board.PutBlock(*cell, "Yarn", "Yarn_"))
          .CreateClothButton(board.boardData->clothButton[cell->Position()]);
    }
    if (Yarn* yarn = YarnOn(cell)) yarn->CreateYarn(side);
  }
}

// Recurses cell by cell and stops after linking to a button, which starts its own links from
// StringBoard.
void Yarn::LinkToward(Side side) {
  Yarn* next = YarnOn(BoardManager::main->GetNearSlot(slot->x, slot->y, side));
  if (!next) return;
  dicYarn.emplace(side, next);
  if (!next->IsButton()) next->LinkToward(side);
}

// Level 0 makes the cell a stretch of thread, with no picture on its body.
void Yarn::CreateClothButton(int level) {
  clothButtonLevel = std::clamp(level, 0, 3);
  body.SetSprite(IsButton() ? fmt::format("blockers/cloth_button_{}", clothButtonLevel) : "");
}

void Yarn::CreateYarn(Side side) {
  if (dicYarnImg.contains(side)) return;
  Node& thread =
      AddImage(node, "blockers/yarn", {.name = "YarnImg", .at = SideVector(side) * (BoardManager::slotoffset / 4)})
          .node;
  thread.SetRotation(Utils::SideOffsetY(side) != 0 ? 270 : 0).SetSiblingIndex(0);
  dicYarnImg[side] = thread;
}

void Yarn::SnapThread(Side side) {
  // Takes the entry out of the map, so a second snap on this side does nothing and the emptiness
  // test in RemoveYarnPath comes out right.
  const auto image = dicYarnImg.extract(side);
  if (!image || !image.mapped()) return;
  SpawnStringEffect::SpawnFor(1, SpawnStringEffectType::RemoveYarn, image.mapped()->Position());
  SoundSFX::PlayCap(SFXIndex::YarnBreak);
  image.mapped()->Destroy();
}

void Yarn::BlockCrush(int, int) {
  if (!IsButton()) return;
  SoundSFX::PlayCap(SFXIndex::ClothButtonBreak);
  ShowCrushEffect();
  CreateClothButton(clothButtonLevel - 1);
  // At level 0 the cell no longer counts as a button, so hits during the fall are ignored and Fall
  // starts once.
  if (!IsButton()) Start(Fall());
}

// Unravelling outlives the cells that it removes, so it runs with the level rather than on them.
Routine Yarn::Fall() {
  co_await Seconds(.5f);
  SoundSFX::PlayCap(SFXIndex::ClothButtonBreakFinal);
  for (const Side side : Utils::straightSides) SecondScheduler().Start(RemoveYarnPath(side));
}

Routine Yarn::RemoveYarnPath(Side side) {
  const Side back = Utils::MirrorSide(side);
  if (!dicYarn.contains(side)) co_return;
  // Copied out because the cell that owns the map is removed below; after DestroyBlock the routine
  // uses just its own variables.
  const Ref<Yarn> next = dicYarn[side];
  co_await Seconds(.1f);
  SnapThread(side);
  co_await Seconds(.1f);
  DestroyBlock();
  if (!next) co_return;

  next->SnapThread(back);
  // A thread cell passes the unravelling on. A button with no pictures left falls as well, and one
  // that still hangs on another thread forgets this link, so its own fall won't run back along it.
  if (!next->IsButton()) {
    SecondScheduler().Start(next->RemoveYarnPath(side));
  } else if (next->dicYarnImg.empty()) {
    next->Start(next->CrushClothButtonAllLevel());
  } else {
    next->dicYarn.erase(back);
  }
}

Routine Yarn::CrushClothButtonAllLevel() {
  // Set directly rather than through CreateClothButton, so hits stop counting while the picture
  // stays for the spin.
  clothButtonLevel = 0;
  Pose("Spin");
  co_await Seconds(.5f);
  SoundSFX::PlayCap(SFXIndex::ClothButtonBreakFinal);
  ShowCrushEffect();
  co_await Seconds(.2f);
  DestroyBlock();
}

void Yarn::DestroyBlock() {
  // The routines for several sides of one button all end up here, and the cell must be removed
  // once.
  if (!IsDestroyed()) Remove();
}

}  // namespace plosk
