#pragma once

#include <string>

#include "board/records/block_type.hpp"
#include "board/records/side.hpp"
#include "pieces/animation_object.hpp"

namespace plosk {

class Slot;

// The base of everything that stands on a cell besides its piece: obstacles, covers, goal objects and pests.
// A blocker takes at most one hit for each event of the level, and is destroyed rather than pooled when it breaks.
class BlockInterface : public AnimationObject {
 public:
  IBlockType blockType = IBlockType::None;
  // It has taken its last hit: it takes no more, and no longer shields the piece under it.
  bool destroying = false;
  Ref<Slot> slot;
  // The template of the effect shown when it is hit; empty for none.
  std::string TemplateCrushPoolObject;

  // Called once, as soon as the blocker has its cell.
  virtual void Initialize() = 0;
  // One hit. The ids are the colours that caused it, or -1.
  virtual void BlockCrush(int fromCrushId, int subId) = 0;
  // Whether a match next to it counts as a hit.
  virtual bool CanBeCrushedByNearSlot() const = 0;
  // The road's milk has reached its cell. Called every frame from then on.
  virtual void Rescue() {}
  // Whether a booster may be aimed at its cell.
  virtual bool EnableBoosterHammer() const = 0;
  virtual bool EnableBoosterCandyPack() const = 0;
  virtual bool EnableBoosterCandyCrane() const { return false; }

  // Combinations call these on any blocker they reach; each matters to one kind only. A drink loses a hit point
  // whatever the colour, a candy factory spews once, and a pocket takes the candy rolling toward that side.
  virtual void CrushByForce() {}
  virtual void SpewCandyByBooster() {}
  virtual void GoalIn(Side /*side*/) {}

  // The first step of breaking: marks the blocker, and strikes it from the board record.
  void Crush();

  // The crush effect, at the blocker's position; null when it has none.
  Node* GetCrushPoolObject();
  static void DespawnCrushPoolObject(Node* despawnObj, float despawnTime);

  void OnCreated() override;
  void OnDespawned() override;

 protected:
  // For Initialize: keeps pieces out of the cell, and shields the blocker from the event that made it.
  void HoldSlot();
  // Whether a hit counts. If so, no further one does until the next event.
  bool TakeHit();
  // Leaves the cell and lets pieces fall into it.
  void FreeSlot();

  int eventCountBorn = -1;
};

}  // namespace plosk
