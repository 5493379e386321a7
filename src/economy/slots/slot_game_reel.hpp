#pragma once

#include "economy/slots/slot_rules.hpp"
#include "engine/scene.hpp"

namespace plosk {

// One reel of a slot machine: a loop of symbols behind the window that is its node.
class SlotGameReel : public Component {
 public:
  static constexpr float STOP_IMPEDENCE_DELAY_TIME = .8f;

  explicit SlotGameReel(ServerItemIndex first);

  void StartSpin(ServerItemIndex symbol);
  // Eases onto the symbol.
  void StopSpin();
  void OnUpdate() override;
  // The symbol on the pay line.
  ServerItemIndex Showing() const;

  bool isResult = true;

 private:
  void SetOffset(float symbols);

  std::vector<Ref<Node>> symbolNodes;
  float offset = 0;
  int targetSymbol = 0;
  bool isSpin = false;
};

}  // namespace plosk
