#pragma once

#include "shell/mono_singleton.hpp"

namespace plosk {

// Runs routines for objects that are not components.
class IRoutineHost {
 public:
  virtual ~IRoutineHost() = default;
  virtual RoutineHandle StartRoutine(Routine routine) = 0;

  // After so many real seconds, and on the next frame at the earliest. Bind the action to its owner.
  RoutineHandle CallAfter(double seconds, Action action) { return StartRoutine(Delayed(seconds, std::move(action))); }

 private:
  static Routine Delayed(double seconds, Action action) {
    co_await UnscaledSeconds(seconds);
    Invoke(action);
  }
};

// Its routines outlive every scene.
class RoutineHost : public MonoSingleton<RoutineHost>, public IRoutineHost {
 public:
  RoutineHandle StartRoutine(Routine routine) override { return Start(std::move(routine)); }
};

}  // namespace plosk
