#pragma once

#include <vector>

#include "board/records/goal_types.hpp"
#include "pieces/animation_object.hpp"
#include "shell/mono_singleton.hpp"

namespace plosk {

// Draws the eye to the level's goals: kind after kind, a few of them play their idle animation.
class AnimationController : public MonoSingleton<AnimationController> {
 public:
  static constexpr const char* IdleAnimationName = "SetIdle";
  // The clip, if an object has one, in which it waits to be picked.
  static constexpr const char* NoAnimationName = "NoMotion";
  // The seconds between one object's play and the next one's.
  static constexpr float AnimationTerm = 0.1f;

  // Whether objects of that kind keep moving by themselves.
  static bool IsRegistedLoopAnimation(IdleAnimationType type);

  // Makes the schedule for the goals of MapData::main, in place of any earlier one.
  void RegistGoalAnimation();
  // Makes the schedule and runs it, from the moment the board has been still for a second.
  void ProcessAnimation();

 private:
  struct Entry {
    IdleAnimationType type;
    std::shared_ptr<AnimationProperty> prop;
  };

  Routine RunSchedule();
  static void PlayAnimation(const Entry& entry);

  std::vector<Entry> animationQueueGoal;
  RoutineHandle schedule;
};

}  // namespace plosk
