#pragma once

#include "engine/routines/routine.hpp"
#include "engine/scene/game_time.hpp"

// What a routine can co_await, besides a tween and another routine.
namespace plosk {

struct NextFrame final : Wait {
  bool IsOver() const override { return true; }
};

// Later in this frame, once what it has made so far has started, and before it is drawn; in the next frame for a
// routine that waits after that point, which comes after the tweens.
struct AfterStarts final : Wait {
  AfterStarts() : Wait(Phase::AfterStarts) {}
  bool IsOver() const override { return true; }
};

// After this frame has been drawn.
struct EndOfFrame final : Wait {
  EndOfFrame() : Wait(Phase::EndOfFrame) {}
  bool IsOver() const override { return true; }
};

// Always lasts at least until the next frame.
template <double GameTime::* kClock>
class Timer final : public Wait {
 public:
  explicit Timer(double seconds) : end(Time().*kClock + seconds - kSlack) {}
  bool IsOver() const override { return Time().*kClock >= end; }

 private:
  // Five frames of 0.02 s are 0.1 s, whatever rounding makes of them.
  static constexpr double kSlack = 1e-5;
  double end;
};

using Seconds = Timer<&GameTime::now>;
using UnscaledSeconds = Timer<&GameTime::unscaledNow>;

// Goes straight on if the predicate already holds; otherwise asks it once a frame.
template <class Predicate>
class Until final : public Wait {
 public:
  explicit Until(Predicate predicate) : predicate(std::move(predicate)) {}
  bool await_ready() const { return IsOver(); }
  bool IsOver() const override { return predicate(); }

 private:
  Predicate predicate;
};

template <class Predicate>
auto While(Predicate predicate) {
  return Until([predicate = std::move(predicate)] { return !predicate(); });
}

// Ends once the predicate has held without a break for more than so many unscaled seconds. It is asked from this frame
// on, and the wait always lasts until a later frame. Unlike a routine that counts the same, it allocates nothing.
template <class Predicate>
class HeldFor final : public Wait {
 public:
  HeldFor(Predicate predicate, float seconds) : predicate(std::move(predicate)), seconds(seconds) {}
  bool await_ready() const {
    Ask();
    return false;
  }
  bool IsOver() const override {
    if (held > seconds) return true;
    Ask();
    return false;
  }

 private:
  void Ask() const { held = predicate() ? held + Time().unscaledDelta : 0; }

  Predicate predicate;
  float seconds;
  mutable float held = 0;
};

inline auto operator co_await(RoutineHandle handle) {
  return While([handle = std::move(handle)] { return handle.IsRunning(); });
}

}  // namespace plosk
