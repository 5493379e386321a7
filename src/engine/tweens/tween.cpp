/*
 * Plays tweens by seeking to a time rather than by adding steps. TweenPlayer::Advance moves each
 * tween's clock and calls Seek, which works out the loop and progress, applies the eased value,
 * passes the time on to the parts of a sequence, and completes the tween at its end. Tween and
 * Sequence are handles that write into a shared TweenState, which the player holds too. A part is
 * dropped from the player and driven by its sequence alone.
 */
#include "engine/tweens/tween.hpp"

#include <functional>
#include <limits>
#include <stdexcept>

#include "engine/scene/world.hpp"

namespace plosk {

struct TweenState {
  // The owner is tested first, as `ownerEpoch` points into it.
  bool IsAlive() const { return !killed && owner && *ownerEpoch == epoch; }
  // A tween that loops forever counts as one loop here, which is the room it gets in a sequence.
  float Length() const { return delay + seconds * static_cast<float>(std::max(loops, 1)); }
  // Brings the tween to so many seconds after it was made.
  void Seek(double time);
  void SeekParts(int cycle, double time);
  void Rewind();
  template <class Visit>
  void ForEachPart(Visit visit) const {
    for (TweenState* part = firstPart.get(); part; part = part->nextPart.get()) std::invoke(visit, *part);
  }

  Ref<Node> owner;
  const int* ownerEpoch = nullptr;
  int epoch = 0;

  float seconds = 0;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  SmallFunction<void(float)> apply;
  SmallFunction<void()> onComplete;

  // A sequence's parts are a chain, so that building one allocates nothing of its own.
  std::shared_ptr<TweenState> firstPart, nextPart;
  TweenState* lastPart = nullptr;
  // When a part starts, in its sequence.
  float start = 0;
  // The loop that the parts are now in; it trails the sequence's own loop until SeekParts has
  // caught up.
  int partsCycle = 0;
  bool isPart = false;

  double elapsed = 0;
  bool finished = false;
  bool killed = false;
};

namespace {

constexpr double kEnd = std::numeric_limits<double>::infinity();
// Ten frames of 0.02 s are 0.2 s, whatever rounding makes of them.
constexpr double kSlack = 1e-5;

}  // namespace

void TweenState::Seek(double time) {
  if (finished || !IsAlive() || time + kSlack < delay) return;

  // A tween of no length ends at once, which also keeps the divisions below from dividing by zero.
  const bool atEnd = time == kEnd || seconds <= 0 || (loops != kForever && time + kSlack >= Length());
  // With a delay of 0.5, 2 seconds and 3 loops, time 3 gives 2.5 played, cycle 1, 0.5 within it
  // and a progress of 0.25, which a yoyo turns into 0.75.
  const double played = std::max(0.0, time - delay);
  const int cycle = atEnd ? std::max(loops, 1) - 1 : static_cast<int>(played / seconds);
  const double inCycle = atEnd ? kEnd : played - cycle * double{seconds};

  if (apply) {
    const float progress = atEnd ? 1 : static_cast<float>(inCycle / seconds);
    apply(Eased(ease, loopType == LoopType::Yoyo && cycle % 2 == 1 ? 1 - progress : progress));
  }
  SeekParts(cycle, inCycle);
  // The value or a part may have killed the tween, and then it does not complete. `finished` is
  // set before the callback, so a Finish from within it does nothing.
  if (!atEnd || !IsAlive()) return;
  finished = true;
  // Moved out while it runs, so that it may replace itself; it is kept for the next loop of a sequence.
  if (SmallFunction<void()> action = std::move(onComplete)) {
    Guarded("callback", action);
    if (!onComplete) onComplete = std::move(action);
  }
}

void TweenState::SeekParts(int cycle, double time) {
  const auto seekAll = [this](double to) {
    ForEachPart([&](TweenState& part) {
      if (IsAlive()) part.Seek(to - part.start);
    });
  };
  // A long frame can pass the end of a loop, so the parts are first brought to their end and
  // rewound. In a sequence of 1 s, going from 0.9 to 1.2 finishes the first loop and then seeks to
  // 0.2.
  for (; firstPart && partsCycle < cycle; ++partsCycle) {
    seekAll(kEnd);
    ForEachPart(&TweenState::Rewind);
  }
  seekAll(time);
}

// Leaves `killed` alone, so a killed part stays dead in later loops.
void TweenState::Rewind() {
  finished = false;
  partsCycle = 0;
  ForEachPart(&TweenState::Rewind);
}

Tween::Tween(Node& owner, float seconds, SmallFunction<void(float)> apply)
    : state(std::allocate_shared<TweenState>(BlockAllocator<TweenState>(), TweenState{.owner = owner,
                                                                                      .ownerEpoch = &owner.tweenEpoch,
                                                                                      .epoch = owner.tweenEpoch,
                                                                                      .seconds = seconds,
                                                                                      .apply = std::move(apply)})) {
  World::Current().tweens.Add(state);
}

// Changes the shared state, so all copies of the handle see it. Like the other setters, it needs a
// handle that has a tween.
Tween Tween::Ease(plosk::Ease ease) const {
  state->ease = ease;
  return *this;
}

Tween Tween::Delay(float seconds) const {
  state->delay = seconds;
  return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
  state->loops = count;
  state->loopType = type;
  return *this;
}

Tween Tween::Unscaled() const {
  state->unscaled = true;
  return *this;
}

Tween Tween::OnComplete(SmallFunction<void()> action) const {
  state->onComplete = std::move(action);
  return *this;
}

bool Tween::IsPlaying() const { return state && state->IsAlive() && !state->finished; }

void Tween::Kill() const {
  if (state) state->killed = true;
}

void Tween::Finish() const {
  // The copy keeps the state alive if the callback replaces this handle.
  if (const auto held = state) held->Seek(kEnd);
}

Sequence::Sequence(Node& owner) : Tween(owner, 0, {}) {}

// After a tween of 1 s and a joined one of 2 s, the next starts at 2.
Sequence& Sequence::Append(const Tween& tween) {
  lastStart = state->seconds;
  return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) { return Insert(lastStart, tween); }

// The part's length is read here, so its delay and loops must be set before it is handed in.
Sequence& Sequence::Insert(float at, const Tween& tween) {
  TweenState& part = *tween.state;
  if (std::exchange(part.isPart, true)) throw std::logic_error("a tween can be part of only one sequence");
  part.start = at;
  (state->lastPart ? state->lastPart->nextPart : state->firstPart) = tween.state;
  state->lastPart = &part;
  state->seconds = std::max(state->seconds, at + part.Length());
  return *this;
}

Sequence& Sequence::Interval(float seconds) {
  state->seconds += seconds;
  return *this;
}

Sequence& Sequence::Call(SmallFunction<void()> action) {
  return state->owner ? Append(Tween(*state->owner, 0, {}).OnComplete(std::move(action))) : *this;
}

void TweenPlayer::Advance() {
  const GameTime& time = Time();
  // Callbacks may add tweens, which can move the vector's storage, hence the index. The count is
  // taken beforehand, so new ones start with the next frame.
  for (size_t i = 0, count = playing.size(); i < count; ++i) {
    TweenState& tween = *playing[i];
    if (tween.isPart) continue;
    tween.elapsed += tween.unscaled ? time.unscaledDelta : time.delta;
    try {
      tween.Seek(tween.elapsed);
    } catch (...) {
      LogCurrentException("a tween");
      tween.killed = true;
    }
  }
  std::erase_if(playing, [](const auto& tween) { return tween->isPart || tween->finished || !tween->IsAlive(); });
}

}  // namespace plosk
