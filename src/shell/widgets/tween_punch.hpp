#pragma once

#include <numbers>

#include "shell/widgets/tweener.hpp"

namespace plosk {

// A dying swing about `from`, as wide as the gap to `to`. `Self` says which value of the node swings.
template <class Self>
class TweenPunch : public Tweener {
 public:
  // Starts, or starts again, from the node's current value.
  static Self& Begin(Node& target, float duration, Vec2 to) {
    Self& punch = target.Get<Self>() ? *target.Get<Self>() : target.Add<Self>();
    punch.duration = duration;
    punch.SetStartToCurrentValue();
    punch.to = to;
    punch.ResetToBeginning();
    punch.SetEnabled(duration > 0);
    return punch;
  }

  void SetStartToCurrentValue() { from = Value(); }
  void SetEndToCurrentValue() { to = Value(); }
  void SetCurrentValueToStart() { SetValue(from); }
  void SetCurrentValueToEnd() { SetValue(to); }

  Vec2 from{0};
  // Its sign gives the direction of the first swing; an axis on which it is zero stays still.
  Vec2 to{0};
  float m_fPeriod = .3f;

 protected:
  virtual Vec2 Value() const = 0;
  virtual void SetValue(Vec2 value) = 0;

  void Sample(float factor) final {
    const float wave =
        factor >= 1 ? 0 : std::exp2(-10 * factor) * std::sin(2 * std::numbers::pi_v<float> * factor / m_fPeriod);
    const auto swing = [this](int axis) {
      return to[axis] > 0 ? to[axis] - from[axis] : glm::sign(to[axis]) * std::abs(to[axis] - from[axis]);
    };
    SetValue(from + Vec2(swing(0), swing(1)) * wave);
  }

 private:
  TweenPunch() = default;
  friend Self;
};

class TweenPunchPosition final : public TweenPunch<TweenPunchPosition> {
 public:
  bool worldSpace = false;

 private:
  Vec2 Value() const override { return worldSpace ? node.Position() : node.LocalPosition(); }
  void SetValue(Vec2 value) override { worldSpace ? node.SetPosition(value) : node.SetLocalPosition(value); }
};

class TweenPunchScale final : public TweenPunch<TweenPunchScale> {
 public:
  TweenPunchScale() { from = to = Vec2(1); }

 private:
  Vec2 Value() const override { return node.Scale(); }
  void SetValue(Vec2 value) override { node.SetScale(value); }
};

}  // namespace plosk
