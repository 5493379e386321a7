#pragma once

#include <memory>

#include "engine/clips/animator.hpp"
#include "engine/core/named_enum.hpp"
#include "engine/scene.hpp"

namespace plosk {

PLOSK_ENUM(IdleAnimationType, None, Pause, Crow, MagicalCrow, ChocolateJail, PastryBag, RescueFriend, Chameleon,
           ColorHVBomb, SimpleBomb, Rainbow, SmallCandy, GingermanUnderTile, MIlk, TumbleValeExit, BringdownEntryExit,
           RailPortal, BoardLine, Hint);

// One entry of the idle schedule, shared by every object that plays it.
struct AnimationProperty {
  // Plays begun so far; each waits a little longer than the one before.
  int aniCount = 0;
  // How often each picked object plays.
  int numOfAni = 1;
  // How long the schedule stays on the entry.
  float time = 0;
};

// The base of whatever stands on the board and may fidget while the player thinks. An object either keeps moving by
// itself or stands still until the AnimationController picks it; its kind decides which.
class AnimationObject : public Component {
 public:
  IdleAnimationType aniType = IdleAnimationType::None;
  // Empty for an object without one, and before its first frame.
  Ref<Animator> animator;

  // Whether the schedule's entry for that kind may pick this object.
  virtual bool IsIdleKind(IdleAnimationType type) const { return type == aniType; }
  // Sets the animator's "SetIdle" trigger, a moment after the objects picked before this one.
  virtual void PlayIdleAnimation(IdleAnimationType type, std::shared_ptr<AnimationProperty> prop);

  void OnStart() override { RegisterIdleAnimation(); }

 protected:
  virtual void RegisterIdleAnimation();
  virtual bool CanPlayIdle() const { return true; }

 private:
  Routine PlayStaggered(std::shared_ptr<AnimationProperty> prop);
};

}  // namespace plosk
