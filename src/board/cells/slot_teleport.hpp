#pragma once

#include "engine/scene.hpp"

namespace plosk {

class Slot;

// Sends the pieces that come to rest on its cell to another cell.
class SlotTeleport : public Component {
 public:
  // Ids count the cells from 1, in rows of twelve.
  SlotTeleport(Slot& slot, int targetID) : slot(slot), targetID(targetID) {}

  void OnStart() override;
  void OnUpdate() override;

 private:
  Slot& slot;
  const int targetID;
  Ref<Slot> target;
  double nextSendAt = 0;
};

}  // namespace plosk
