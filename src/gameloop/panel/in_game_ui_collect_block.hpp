#pragma once

#include "engine/ui.hpp"
#include "gameloop/panel/goal_icons.hpp"

namespace plosk {

// One goal in the panel: its icon and what is left of it, or a check once it is done.
class InGameUICollectBlock : public Component {
 public:
  // A crowded row has the count on the icon's corner rather than beside it.
  InGameUICollectBlock(const ShownGoal& goal, bool crowded);

  void UpdateTargetCount(int count);

  const CollectBlockType collectType;
  Image& ImageTarget;

  void OnUpdate() override;

 private:
  bool CountsFriendsOnBoard() const;

  Text& TextTargetCount;
  Node& ObjCheck;
  int shownCount = 0;
};

// A green disc with a check on it.
Node& AddCheckMark(Node& parent, Vec2 at, float diameter);

// Swells a node to twice its size and back.
void Thump(Node& node, float secondsBack = .2f);

}  // namespace plosk
