#include <numbers>

#include "engine/core/random.hpp"
#include "engine/scene/node.hpp"

namespace plosk {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A tween of one property, shaped by `path(valueAtStart, progress)`.
template <class Get, class Set, class Path>
Tween Animate(Node& node, float seconds, Get get, Set set, Path path) {
  const auto from = std::make_shared<decltype(get(node))>();
  return Tween(node, seconds, [=, &node](float t) { set(node, path(*from, t)); }, [=, &node] { *from = get(node); });
}

template <class T>
auto Towards(T target) {
  return [target](T from, float t) { return Mix(from, target, t); };
}

template <class T>
auto Punch(T amount, float seconds, int vibrato, float elasticity) {
  const float swings = std::max(1.f, std::round(static_cast<float>(vibrato) * seconds));
  return [=](T rest, float t) {
    const float wave = std::sin(std::sqrt(t) * swings * kPi) * (1 - t);
    return t >= 1 ? rest : rest + amount * (wave < 0 ? wave * elasticity : wave);
  };
}

constexpr auto kGetLocal = [](Node& node) { return node.LocalPosition(); };
constexpr auto kSetLocal = [](Node& node, Vec2 value) { node.SetLocalPosition(value); };
constexpr auto kGetScale = [](Node& node) { return node.Scale(); };
constexpr auto kSetScale = [](Node& node, Vec2 value) { node.SetScale(value); };
constexpr auto kGetRotation = [](Node& node) { return node.Rotation(); };
constexpr auto kSetRotation = [](Node& node, float value) { node.SetRotation(value); };

// Moves along one axis and leaves the other to whoever else is moving the node.
Tween MoveAxis(Node& node, Vec2 (Node::*get)() const, Node& (Node::*set)(Vec2), int axis, float to, float seconds) {
  const auto setAxis = [=](Node& moved, float value) {
    Vec2 position = (moved.*get)();
    position[axis] = value;
    (moved.*set)(position);
  };
  return Animate(node, seconds, [=](Node& moved) { return (moved.*get)()[axis]; }, setAxis, Towards(to));
}

}  // namespace

Tween Node::MoveTo(Vec2 position, float seconds) {
  return Animate(*this, seconds, std::mem_fn(&Node::Position), std::mem_fn(&Node::SetPosition), Towards(position));
}

Tween Node::MoveXTo(float x, float seconds) {
  return MoveAxis(*this, &Node::Position, &Node::SetPosition, 0, x, seconds);
}

Tween Node::MoveYTo(float y, float seconds) {
  return MoveAxis(*this, &Node::Position, &Node::SetPosition, 1, y, seconds);
}

Tween Node::LocalMoveTo(Vec2 position, float seconds) {
  return Animate(*this, seconds, kGetLocal, kSetLocal, Towards(position));
}

Tween Node::LocalMoveXTo(float x, float seconds) {
  return MoveAxis(*this, &Node::LocalPosition, &Node::SetLocalPosition, 0, x, seconds);
}

Tween Node::LocalMoveYTo(float y, float seconds) {
  return MoveAxis(*this, &Node::LocalPosition, &Node::SetLocalPosition, 1, y, seconds);
}

Tween Node::ScaleTo(Vec2 value, float seconds) { return Animate(*this, seconds, kGetScale, kSetScale, Towards(value)); }

Tween Node::RotateTo(float degrees, float seconds) {
  return Animate(*this, seconds, kGetRotation, kSetRotation, Towards(degrees));
}

Tween Node::FadeTo(float opacity, float seconds) {
  return Animate(*this, seconds, std::mem_fn(&Node::Opacity), std::mem_fn(&Node::SetOpacity), Towards(opacity));
}

Tween Node::SizeTo(Vec2 value, float seconds) {
  return Animate(*this, seconds, std::mem_fn(&Node::OwnSize), std::mem_fn(&Node::SetSize), Towards(value));
}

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

Tween Node::Shake(float strength, float seconds, int vibrato) {
  const float swings = std::max(2.f, std::round(static_cast<float>(vibrato) * seconds));
  const auto path = [=, seed = CosmeticRandom().Next()](Vec2 rest, float t) {
    const float bearing = RandomSource(seed + static_cast<uint64_t>(t * swings)).Range(-60.f, 60.f);
    return t >= 1 ? rest : rest + Heading(bearing) * (std::sin(t * swings * kPi) * strength * (1 - t));
  };
  return Animate(*this, seconds, kGetLocal, kSetLocal, path).Ease(Ease::Linear);
}

void Node::KillTweens() { ++tweenEpoch; }

}  // namespace plosk
