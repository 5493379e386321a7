#pragma once

#include <string>

#include "board/records/block_type.hpp"
#include "board/records/side.hpp"
#include "pieces/animation_object.hpp"
#include "playerdata/words/booster_type.hpp"

namespace plosk {

class Slot;

// What a kind of blocker can be reached by.
struct BlockTraits {
  bool hammer = false;
  bool candyPack = false;
  // A match next to it counts as a hit.
  bool nearSlot = false;
};

inline constexpr BlockTraits kBrittle{.hammer = true, .candyPack = true, .nearSlot = true};

// The base of everything that stands on a cell besides its piece: obstacles, covers, goal objects and pests.
// Most take at most one hit for each event of the level. A blocker is destroyed rather than pooled when it breaks.
class BlockInterface : public AnimationObject {
 public:
  explicit BlockInterface(BlockTraits traits, std::string_view sprite = {});

  IBlockType blockType = IBlockType::None;
  // It has taken its last hit: it takes no more, and no longer shields the piece under it.
  bool destroying = false;
  Ref<Slot> slot;
  // Its picture, on the child "Body".
  Image& body;
  // The template of the effect shown when it is hit; empty for none.
  std::string TemplateCrushPoolObject;

  // Called once, as soon as the blocker has its cell.
  virtual void Initialize() { HoldSlot(); }
  // One hit. The ids are the colours that caused it, or -1.
  virtual void BlockCrush(int /*fromCrushId*/, int /*subId*/) {}
  // What a booster does to it on top of the hit.
  virtual void CrushByBooster(BoosterType /*booster*/) {}
  // What the blast of two rainbows does on top of the hit.
  virtual void CrushByForce() {}
  // A candy has rolled into it, toward that side.
  virtual void GoalIn(Side /*direction*/) {}
  // The road's milk has reached its cell.
  virtual void Rescue() {}

  virtual bool CanBeCrushedByNearSlot() const { return traits.nearSlot; }
  virtual bool EnableBoosterHammer() const { return traits.hammer; }
  bool EnableBoosterCandyPack() const { return traits.candyPack; }
  bool EnableBoosterCandyCrane() const { return false; }

  // Plays one of its template's clips.
  void Pose(std::string_view clip) { node.Require<Animator>().Play(clip); }

  void OnDestroyed() override;

 protected:
  // For Initialize: keeps pieces out of the cell, and shields the blocker from the event that made it.
  void HoldSlot();
  // Whether a hit counts. If so, no further one does until the next event.
  bool TakeHit();
  // It flinches, and its crush effect bursts from it.
  void ShowCrushEffect();
  // The first step of breaking: marks the blocker, and strikes it from the board record.
  void Crush();
  // Leaves the cell and lets pieces fall into it.
  void FreeSlot();
  // Both of those, and the blocker is gone.
  void Remove();

 private:
  const BlockTraits traits;
  int eventCountBorn = -1;
};

}  // namespace plosk
