/*
 * Carries pieces and blocks one cell along closed rail loops, while the cells themselves stay put.
 * Each loop is first emptied into a list of cargoes and then filled again from it, and the rides
 * of all loops share one sequence.
 */
#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/cells/slot_gravity.hpp"
#include "board/mechanics/board_mechanic.hpp"
#include "board/rail_pictures.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/blockers/block_interface.hpp"
#include "pieces/chip.hpp"

namespace plosk {
namespace {

constexpr float kRailStepTime = .4f;

// Everything that rides a rail from one cell to the next.
struct Cargo {
  const Slot* from;
  Chip* chip;
  BlockInterface* block;
  bool gravity;
  // A cover holds its piece by switching the cell's gravity step off.
  bool letsGo;
};

Cargo Unload(Slot& slot) {
  const Cargo cargo{&slot, slot.GetChip(), slot.GetBlock(), slot.gravity, slot.slotGravity->IsEnabled()};
  slot.SetChip(nullptr);
  return cargo;
}

void Ride(Node& rider, const Slot& from, const Slot& to, Sequence& step) {
  // Neighbours differ by 1 in total, so a larger distance is a jump between rail ends, such as
  // from (8, 3) to (0, 3). The rider then appears a cell's width outside on the entry side and
  // fades in, instead of crossing the board.
  if (std::abs(from.x - to.x) + std::abs(from.y - to.y) > 1) {
    rider.SetLocalPosition(SideVector(kRailCourses[to.railImage].in) * BoardManager::slotoffset);
    step.Insert(0, rider.SetOpacity(0).FadeTo(1, kRailStepTime));
  }
  step.Insert(0, rider.LocalMoveTo({0, 0}, kRailStepTime));
}

void Deliver(const Cargo& cargo, Sequence& step) {
  Slot& to = *cargo.from->railNextSlot;
  to.SetChip(cargo.chip);
  to.SetBlock(cargo.block);
  to.gravity = cargo.gravity;
  to.slotGravity->SetEnabled(cargo.letsGo);
  if (cargo.chip) Ride(cargo.chip->node, *cargo.from, to, step);
  if (cargo.block) {
    cargo.block->slot = to;
    Ride(cargo.block->node, *cargo.from, to, step);
  }
}

void ShiftLoop(Slot& start, Sequence& step) {
  // Everything is unloaded before the first delivery, which would otherwise overwrite the next
  // cell's cargo. The links must lead back to `start`, as nothing else ends the walk.
  std::vector<Cargo> cargoes{Unload(start)};
  for (Slot* slot = start.railNextSlot; slot != &start; slot = slot->railNextSlot) cargoes.push_back(Unload(*slot));
  for (const Cargo& cargo : cargoes) Deliver(cargo, step);
}

}  // namespace

Routine GameMain::DoMoveRailBoard() {
  co_await WaitUntilQuiet();
  if (isGameResult) co_return;
  BoardMechanic::Begin();
  Sequence step(*BoardManager::main->slotGroup);
  step.Interval(kRailStepTime);
  for (Slot* start : BoardManager::main->listRailStartSlot) ShiftLoop(*start, step);
  co_await step;
  // Blocks and gravity settings have changed cells, and both decide whether a column is fed.
  SlotGravity::Reshading();
  BoardMechanic::End();
  co_await WaitUntilQuiet();
}

}  // namespace plosk
