#include "engine/tweens/tween.hpp"

#include <limits>

#include "engine/scene/world.hpp"

namespace plosk {

struct TweenState {
  bool IsAlive() const { return !killed && owner && *ownerEpoch == epoch; }
  float Length() const { return delay + seconds * static_cast<float>(std::max(loops, 1)); }
  // Brings the tween to so many seconds after it was made.
  void Seek(double time);
  void SeekParts(int cycle, double time);
  void Rewind();

  Ref<Node> owner;
  const int* ownerEpoch = nullptr;
  int epoch = 0;

  float seconds = 0;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  std::function<void(float)> apply;
  Action begin;
  Action onComplete;

  struct Part {
    float start;
    std::shared_ptr<TweenState> tween;
  };
  std::vector<Part> parts;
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
  if (begin) std::exchange(begin, {})();

  const bool atEnd = time == kEnd || seconds <= 0 || (loops != kForever && time + kSlack >= Length());
  const double played = std::max(0.0, time - delay);
  const int cycle = atEnd ? std::max(loops, 1) - 1 : static_cast<int>(played / seconds);
  const double inCycle = atEnd ? kEnd : played - cycle * double{seconds};

  if (apply) {
    const float progress = atEnd ? 1 : static_cast<float>(inCycle / seconds);
    apply(Eased(ease, loopType == LoopType::Yoyo && cycle % 2 == 1 ? 1 - progress : progress));
  }
  SeekParts(cycle, inCycle);
  if (!atEnd || !IsAlive()) return;
  finished = true;
  Invoke(onComplete);
}

void TweenState::SeekParts(int cycle, double time) {
  const auto seekAll = [this](double to) {
    for (const Part& part : parts) {
      if (IsAlive()) part.tween->Seek(to - part.start);
    }
  };
  for (; !parts.empty() && partsCycle < cycle; ++partsCycle) {
    seekAll(kEnd);
    for (const Part& part : parts) part.tween->Rewind();
  }
  seekAll(time);
}

void TweenState::Rewind() {
  finished = false;
  partsCycle = 0;
  for (const Part& part : parts) part.tween->Rewind();
}

Tween::Tween(Node& owner, float seconds, std::function<void(float)> apply, Action begin)
    : state(std::make_shared<TweenState>(TweenState{.owner = owner,
                                                    .ownerEpoch = &owner.tweenEpoch,
                                                    .epoch = owner.tweenEpoch,
                                                    .seconds = seconds,
                                                    .apply = std::move(apply),
                                                    .begin = std::move(begin)})) {
  World::Current().tweens.Add(state);
}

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

Tween Tween::OnComplete(Action action) const {
  state->onComplete = std::move(action);
  return *this;
}

bool Tween::IsPlaying() const { return state && state->IsAlive() && !state->finished; }

void Tween::Kill() const {
  if (state) state->killed = true;
}

void Tween::Finish() const {
  if (const auto held = state) held->Seek(kEnd);
}

Sequence::Sequence(Node& owner) : Tween(owner, 0, {}) {}

Sequence& Sequence::Append(const Tween& tween) {
  lastStart = state->seconds;
  return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) { return Insert(lastStart, tween); }

Sequence& Sequence::Insert(float at, const Tween& tween) {
  tween.state->isPart = true;
  state->parts.push_back({at, tween.state});
  state->seconds = std::max(state->seconds, at + tween.state->Length());
  return *this;
}

Sequence& Sequence::Interval(float seconds) {
  state->seconds += seconds;
  return *this;
}

Sequence& Sequence::Call(Action action) {
  return state->owner ? Append(Tween(*state->owner, 0, {}).OnComplete(std::move(action))) : *this;
}

void TweenPlayer::Advance() {
  const GameTime& time = Time();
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
