#pragma once

#include "board/records/drop_lists.hpp"
#include "engine/scene.hpp"

namespace plosk {

class Chip;
class Slot;

// Refills its cell whenever that is empty: with a goal object if one is due, else from the drop list that the board
// keeps for the cell's position.
class SlotGenerator : public Component {
 public:
  explicit SlotGenerator(Slot& slot) : slot(slot) {}

  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  // One cell upstream.
  Vec2 CreatePosition() const;
  bool MakeGoalObject();
  void MakeWeighted(const MapDataGeneratorSpecialDrop& table);
  void MakeListed();
  void Make(ChipType type, int colorId);

  Slot& slot;
  int generatorDropIndex = 0;
  // The newest piece, until it has come all the way in.
  Ref<Chip> entering;
};

}  // namespace plosk
