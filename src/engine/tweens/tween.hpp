#pragma once

#include <memory>
#include <vector>

#include "engine/core/geometry.hpp"
#include "engine/memory/small_function.hpp"
#include "engine/routines/waits.hpp"
#include "engine/tweens/ease.hpp"

namespace plosk {

class Node;
struct TweenState;

enum class LoopType { Restart, Yoyo };
inline constexpr int kForever = -1;

// A handle to a change over time. The tween plays whether or not the handle is kept, eases with OutQuad unless told
// otherwise, lands exactly on its target, and dies when its node is destroyed or despawned. Most are made by Node.
class Tween {
 public:
  Tween() = default;
  // `apply` gets the eased progress.
  Tween(Node& owner, float seconds, SmallFunction<void(float)> apply);

  Tween Ease(plosk::Ease ease) const;
  Tween Delay(float seconds) const;
  // Each way of a yoyo counts as one loop.
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  Tween Unscaled() const;
  // Not called when the tween is killed.
  Tween OnComplete(SmallFunction<void()> action) const;

  // True from its making, through its delay, to its end.
  bool IsPlaying() const;
  void Kill() const;
  // Jumps to the end and completes.
  void Finish() const;

 protected:
  friend class Sequence;
  std::shared_ptr<TweenState> state;
};

// Plays tweens one after another or side by side. A tween that is handed in belongs to the sequence from then on, and
// to no other.
class Sequence : public Tween {
 public:
  explicit Sequence(Node& owner);

  Sequence& Append(const Tween& tween);
  // Starts together with the tween appended last.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float at, const Tween& tween);
  Sequence& Interval(float seconds);
  Sequence& Call(SmallFunction<void()> action);

 private:
  float lastStart = 0;
};

// Hands `apply` every value on the way.
template <class T, class Apply>
Tween TweenValue(Node& owner, T from, T to, float seconds, Apply apply) {
  return Tween(owner, seconds, [=](float t) { apply(Mix(from, to, t)); });
}

// Waits until the tween has ended or been killed.
inline auto operator co_await(Tween tween) {
  return While([tween = std::move(tween)] { return tween.IsPlaying(); });
}

// Advances every tween, in the order they were made.
class TweenPlayer {
 public:
  void Add(std::shared_ptr<TweenState> tween) { playing.push_back(std::move(tween)); }
  void Advance();

 private:
  std::vector<std::shared_ptr<TweenState>> playing;
};

}  // namespace plosk
