#pragma once

#include <array>

#include "board/records/side.hpp"
#include "pieces/blockers/block_interface.hpp"

namespace plosk {

// One cell of a ribbon tied across the board. A ribbon runs through cells of its own, straight or round corners, and
// its straight cells may carry a knot of one to three levels. Only knots take hits. When the last knot of a chain is
// cut, the ribbon unrolls from there, cell by cell, to both of its ends.
class Ribbon : public BlockInterface {
 public:
  Ribbon();

  // Lays the ribbons of the board's record and links each cell to the neighbours that its shape runs to.
  static void TieBoard();

  // Takes the cell's shape, 1 to 6, from the board's record: straight across, straight up, then the corners that
  // join the top to the right, the bottom to the right, the bottom to the left and the top to the left.
  void SetShape(int value);
  void BlockCrush(int fromCrushId, int subId) override;
  bool EnableBoosterHammer() const override { return knotLevel > 0; }
  bool CanBeCrushedByNearSlot() const override { return knotLevel > 0; }

  // Of its two neighbours in the chain, the one that is not `ribbon`; the previous one if neither is.
  Ribbon* GetOtherRibbon(const Ribbon* ribbon) const;

  int knotLevel = 0;
  // Set on a cell that is to unroll next, by the neighbour it follows.
  bool CanRemoveRibbon = false;
  Ref<Ribbon> prevRibbon, nextRibbon;
  // The sprite of its shape, for those who look at the board.
  std::string curRibbonName;

 private:
  std::array<Side, 2> Ends() const;
  bool RunsTo(Side side) const;
  void LinkNeighbours();
  void CreateKnot(int level);
  void LetGo();
  void HandOn(Ribbon* onward);
  Side SideOf(const Ribbon* neighbour) const;
  // Routines of the level rather than of the cells, since they remove the cells they run on.
  static Routine Untie(Ref<Ribbon> knot);
  static Routine Unroll(Ref<Ribbon> self, Ref<Ribbon> from);

  int shape = 1;
  std::array<Ref<Node>, 2> arms;
};

}  // namespace plosk
