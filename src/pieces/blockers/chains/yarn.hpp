#pragma once

#include <map>

#include "board/records/side.hpp"
#include "pieces/blockers/block_interface.hpp"

namespace plosk {

// One cell of a web of yarn: a cloth button of one to three layers, or a stretch of the thread between two buttons.
// Only buttons take hits. When one falls its threads unravel, and a button left without threads falls too.
class Yarn : public BlockInterface {
 public:
  Yarn();

  // Strings the yarn of the board's record. A thread that ends at no button is not laid.
  static void StringBoard();

  void BlockCrush(int fromCrushId, int subId) override;
  bool EnableBoosterHammer() const override { return IsButton(); }
  bool CanBeCrushedByNearSlot() const override { return IsButton(); }

  int clothButtonLevel = 0;

 private:
  static void LayThread(Slot& button, Side side);
  void LinkToward(Side side);
  bool IsButton() const { return clothButtonLevel > 0; }
  void CreateClothButton(int level);
  void CreateYarn(Side side);
  void SnapThread(Side side);

  Routine Fall();
  Routine RemoveYarnPath(Side side);
  Routine CrushClothButtonAllLevel();
  void DestroyBlock();

  // A link stays recorded when the yarn at its end is gone, so that a thread unravelled from both ends leaves nothing.
  std::map<Side, Ref<Yarn>> dicYarn;
  std::map<Side, Ref<Node>> dicYarnImg;
};

}  // namespace plosk
