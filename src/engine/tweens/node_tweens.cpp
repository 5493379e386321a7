/*
 * Builds the tweens that change a node's own position, scale, rotation, opacity and size. A method
 * of Node picks a getter, a setter and a path, and Animate joins them into one Tween on that node.
 * The path gets the value found at the start and the eased progress: Towards mixes to a target,
 * while Punch and the path in Shake swing about the start value and come back to it. KillTweens
 * ends them by way of the node's epoch, which the tweens compare with their own.
 */
#include <numbers>
#include <optional>

#include "engine/core/random.hpp"
#include "engine/scene/node.hpp"

namespace plosk {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A tween of one property, shaped by `path(valueAtStart, progress)`. The value at the start is read once the delay is
// over, since whatever ran before may still have been changing it.
template <class Get, class Set, class Path>
Tween Animate(Node& node, float seconds, Get get, Set set, Path path) {
  return Tween(node, seconds, [=, &node, from = std::optional<decltype(get(node))>()](float t) mutable {
    // Read once and then kept, also through the loops of the tween or of its sequence, so each
    // loop runs from the same start value.
    if (!from) from = get(node);
    set(node, path(*from, t));
  });
}

template <class T>
auto Towards(T target) {
  return [target](T from, float t) { return Mix(from, target, t); };
}

// Swings about the start value and dies away. The root of `t` makes the first half-waves the
// quickest: with a vibrato of 10 over 0.5 s there are 5, and the first ends at t = 1/25, the
// second at 4/25. Those on the far side are scaled by `elasticity`, so 0 keeps the value on the
// side of `amount`.
template <class T>
auto Punch(T amount, float seconds, int vibrato, float elasticity) {
  const float swings = std::max(1.f, std::round(static_cast<float>(vibrato) * seconds));
  return [=](T rest, float t) {
    const float wave = std::sin(std::sqrt(t) * swings * kPi) * (1 - t);
    return t >= 1 ? rest : rest + amount * (wave < 0 ? wave * elasticity : wave);
  };
}

constexpr auto kGetPosition = [](Node& node) { return node.Position(); };
constexpr auto kSetPosition = [](Node& node, Vec2 value) { node.SetPosition(value); };
constexpr auto kGetLocal = [](Node& node) { return node.LocalPosition(); };
constexpr auto kSetLocal = [](Node& node, Vec2 value) { node.SetLocalPosition(value); };
constexpr auto kGetScale = [](Node& node) { return node.Scale(); };
constexpr auto kSetScale = [](Node& node, Vec2 value) { node.SetScale(value); };
constexpr auto kGetRotation = [](Node& node) { return node.Rotation(); };
constexpr auto kSetRotation = [](Node& node, float value) { node.SetRotation(value); };
constexpr auto kGetOpacity = [](Node& node) { return node.Opacity(); };
constexpr auto kSetOpacity = [](Node& node, float value) { node.SetOpacity(value); };
constexpr auto kGetSize = [](Node& node) { return node.OwnSize(); };
constexpr auto kSetSize = [](Node& node, Vec2 value) { node.SetSize(value); };

// Moves along one axis and leaves the other to whoever else is moving the node.
template <class Get, class Set>
Tween MoveAxis(Node& node, Get get, Set set, int axis, float to, float seconds) {
  // The position is read afresh at each step, so a tween of x and one of y can run on the same
  // node together.
  const auto setAxis = [=](Node& moved, float value) {
    Vec2 position = get(moved);
    position[axis] = value;
    set(moved, position);
  };
  return Animate(node, seconds, [=](Node& moved) { return get(moved)[axis]; }, setAxis, Towards(to));
}

}  // namespace

Tween Node::MoveTo(Vec2 position, float seconds) {
  return Animate(*this, seconds, kGetPosition, kSetPosition, Towards(position));
}

Tween Node::MoveXTo(float x, float seconds) { return MoveAxis(*this, kGetPosition, kSetPosition, 0, x, seconds); }

Tween Node::MoveYTo(float y, float seconds) { return MoveAxis(*this, kGetPosition, kSetPosition, 1, y, seconds); }

Tween Node::LocalMoveTo(Vec2 position, float seconds) {
  return Animate(*this, seconds, kGetLocal, kSetLocal, Towards(position));
}

Tween Node::LocalMoveXTo(float x, float seconds) { return MoveAxis(*this, kGetLocal, kSetLocal, 0, x, seconds); }

Tween Node::LocalMoveYTo(float y, float seconds) { return MoveAxis(*this, kGetLocal, kSetLocal, 1, y, seconds); }

Tween Node::ScaleTo(Vec2 value, float seconds) { return Animate(*this, seconds, kGetScale, kSetScale, Towards(value)); }

Tween Node::RotateTo(float degrees, float seconds) {
  return Animate(*this, seconds, kGetRotation, kSetRotation, Towards(degrees));
}

Tween Node::FadeTo(float opacity, float seconds) {
  return Animate(*this, seconds, kGetOpacity, kSetOpacity, Towards(opacity));
}

Tween Node::SizeTo(Vec2 value, float seconds) { return Animate(*this, seconds, kGetSize, kSetSize, Towards(value)); }

// Linear replaces the default OutQuad, as the path does its own slowing and fading and needs plain
// time.
Tween Node::PunchScale(Vec2 amount, float seconds, int vibrato, float elasticity) {
  return Animate(*this, seconds, kGetScale, kSetScale, Punch(amount, seconds, vibrato, elasticity)).Ease(Ease::Linear);
}

Tween Node::PunchPosition(Vec2 amount, float seconds, int vibrato, float elasticity) {
  return Animate(*this, seconds, kGetLocal, kSetLocal, Punch(amount, seconds, vibrato, elasticity)).Ease(Ease::Linear);
}

Tween Node::PunchRotation(float degrees, float seconds, int vibrato, float elasticity) {
  return Animate(*this, seconds, kGetRotation, kSetRotation, Punch(degrees, seconds, vibrato, elasticity))
      .Ease(Ease::Linear);
}

// Each half-wave has its own bearing, drawn from the seed and the number of the half-wave. The
// bearing changes where the sine is 0, so the node does not jump. With 5 swings, t = 0.3 gives
// 1.5: bearing number 1, a sine of -1, and an offset of 0.7 times the strength. The seed is drawn
// once, so a bearing holds from frame to frame.
Tween Node::Shake(float strength, float seconds, int vibrato) {
  const float swings = std::max(2.f, std::round(static_cast<float>(vibrato) * seconds));
  const auto path = [=, seed = CosmeticRandom().Next()](Vec2 rest, float t) {
    const float bearing = RandomSource(seed + static_cast<uint64_t>(t * swings)).Range(-60.f, 60.f);
    return t >= 1 ? rest : rest + Heading(bearing) * (std::sin(t * swings * kPi) * strength * (1 - t));
  };
  return Animate(*this, seconds, kGetLocal, kSetLocal, path).Ease(Ease::Linear);
}

// Ends every tween made for this node so far without looking for them, since their stored epoch no
// longer matches. Those made afterwards take the new number and play.
void Node::KillTweens() { ++tweenEpoch; }

}  // namespace plosk
