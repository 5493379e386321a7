/*
 * Works out world placement lazily: setters mark a node and everything below it stale, and the
 * next read places it after its parent. A placed node therefore has placed ancestors, and a stale
 * one has only stale descendants. Local positions are kept in doubles, world positions in floats.
 */
#include "engine/scene/node.hpp"

namespace plosk {

Node& Node::Invalidate() {
  // Already stale means that everything below is stale too, so the walk can stop.
  if (std::exchange(stale, true)) return *this;
  if (sleeper) std::exchange(sleeper, nullptr)->WantFrameHooks(true);
  for (const auto& child : children) child->Invalidate();
  return *this;
}

glm::dvec2 Node::AnchorPoint() const {
  // With a parent 200 wide and pivoted at its middle, an anchor of 1 gives (1 - 0.5) * 200 = 100
  // to the right. Needs a parent.
  return (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot) * parent->Size();
}

void Node::Place() const {
  if (parent) {
    placement.transform = parent->WorldTransform() * Affine::From(AnchorPoint() + localPosition, rotation, scale);
    // Anchors 0 to 1 in a parent 200 wide, with an own width of -20, give 180.
    placement.size = size + (anchorMax - anchorMin) * parent->Size();
  } else {
    placement.transform = Affine::From(localPosition, rotation, scale);
    placement.size = size;
  }
  placement.position = placement.transform.origin;
  stale = false;
}

Node& Node::SetLocalPosition(Vec2 position) {
  if (localPosition == glm::dvec2(position)) return *this;
  localPosition = position;
  return Invalidate();
}

Node& Node::SetPosition(Vec2 position) {
  if (!parent) return SetLocalPosition(position);
  const Affine& frame = parent->WorldTransform();
  const Affine inverse = frame.Inverse();
  const glm::dvec2 anchor = AnchorPoint();
  const glm::dvec2 precise = inverse.basis * glm::dvec2(position) + inverse.origin - anchor;

  // Many local positions round to this world position. Preferring the round one gives a piece the very coordinates
  // of its cell, so the two stay together however their ancestors move later.
  constexpr double kGrid = 256;
  const glm::dvec2 round = glm::round(precise * kGrid) / kGrid;
  // The rounded position is taken only if it maps back to exactly the position asked for.
  const Vec2 roundInWorld = frame.Apply(anchor + round);
  localPosition = roundInWorld == position ? round : precise;

  Invalidate().Place();
  // Overwrites the rounding error of the way there and back; it holds until the node next goes
  // stale.
  placement.position = position;
  return *this;
}

Node& Node::SetScale(Vec2 value) {
  if (std::exchange(scale, value) != value) Reshape();
  return *this;
}

Node& Node::SetRotation(float degrees) {
  if (std::exchange(rotation, degrees) != degrees) Reshape();
  return *this;
}

// Scaling or turning a node does not move it, so the position that was set must survive.
void Node::Reshape() {
  // A stale node has no position to keep, and its next placing picks up the new values.
  if (stale) return;
  const Vec2 position = placement.position;
  Invalidate().Place();
  placement.position = position;
}

float Node::WorldRotation() const { return rotation + (parent ? parent->WorldRotation() : 0); }

Node& Node::SetWorldRotation(float degrees) { return SetRotation(degrees - (parent ? parent->WorldRotation() : 0)); }

Vec2 Node::WorldScale() const { return parent ? scale * parent->WorldScale() : scale; }

Node& Node::SetSize(Vec2 value) {
  if (std::exchange(size, value) == value) return *this;
  ShapeChanged();
  return Invalidate();
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  ShapeChanged();
  return Invalidate();
}

Node& Node::SetPivot(Vec2 value) {
  // Children are anchored relative to this pivot, so they go stale as well.
  pivot = value;
  return Invalidate();
}

}  // namespace plosk
