#pragma once

#include <glm/glm.hpp>

namespace plosk {

// y is up, and positive angles turn counter-clockwise.
using Vec2 = glm::vec2;

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  Rect Intersect(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

// A scale, turn and move. In double precision, so that floats survive the way there and back.
struct Affine {
  glm::dmat2 basis{1};
  glm::dvec2 origin{0};

  static Affine From(glm::dvec2 position, float degrees, Vec2 scale);
  Vec2 Apply(glm::dvec2 point) const { return basis * point + origin; }
  // A transform that flattens the plane has no inverse; every point then maps to the origin.
  Affine Inverse() const;
  // The upright box around a transformed rectangle.
  Rect Bounds(const Rect& rect) const;
  Affine operator*(const Affine& inner) const { return {basis * inner.basis, basis * inner.origin + origin}; }
};

// Exactly `to` at 1. Not clamped.
template <class T>
constexpr T Mix(T from, T to, float t) {
  return t == 1 ? to : from + (to - from) * t;
}

inline float Clamp01(float value) { return glm::clamp(value, 0.f, 1.f); }

// The test for "at rest on its cell".
inline bool SamePosition(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b) < 1e-10f; }

// The unit vector at an angle from the x axis.
Vec2 Heading(float degrees);
float AngleOf(Vec2 direction);

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance);

}  // namespace plosk
