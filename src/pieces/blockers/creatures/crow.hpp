#pragma once

#include <functional>
#include <optional>

#include "board/records/goal_types.hpp"
#include "board/records/side.hpp"
#include "board/spawn_types.hpp"
#include "pieces/blockers/block_interface.hpp"

namespace plosk {

class Chip;

// Changes places with a neighbouring piece after every turn. Only a crush of its own cell drives it off.
class Crow : public BlockInterface {
 public:
  Crow();

  void Initialize() override;
  void BlockCrush(int fromCrushId, int subId) override;
  // Chooses at once, so that the next crow sees which piece is taken.
  void MoveCrow() { Start(DoMoveCrow()); }

 protected:
  virtual Routine DoMoveCrow();
  // A piece beside the crow, under no blocker and whatever the walls, which the crow turns to face. Null if none suits.
  Chip* PickNeighbour(const std::function<bool(const Chip&)>& suits);
  Routine Hop(Ref<Chip> piece, float takeOffTime);

  CollectBlockType goal = CollectBlockType::Crow;
  SpawnStringGamePlayingType fleeing = SpawnStringGamePlayingType::CrowRemove;

 private:
  Routine RemoveCrow();
  void FlyOff();
};

// Zaps a special piece beside it if it can, and only otherwise hops.
class MagicalCrow : public Crow {
 public:
  MagicalCrow();

 private:
  Routine DoMoveCrow() override;
  Routine Attack(Ref<Slot> target);
};

}  // namespace plosk
