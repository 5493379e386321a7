/*
 * Builds and inverts transforms and finds their bounds, taking the axes and plain headings from
 * one function so that they agree.
 */
#include "engine/core/geometry.hpp"

#include <cmath>

namespace plosk {
namespace {

// Exact at quarter turns, where a turned board has to land on its grid again.
glm::dvec2 PreciseHeading(float degrees) {
  if (degrees == 0) return {1, 0};
  const double radians = glm::radians(static_cast<double>(degrees));
  const glm::dvec2 heading(std::cos(radians), std::sin(radians));
  // The cosine of 90 degrees comes out near 6e-17, which rounding turns into exactly 0.
  return std::fmod(degrees, 90.f) == 0 ? glm::round(heading) : heading;
}

}  // namespace

Affine Affine::From(glm::dvec2 position, float degrees, Vec2 scale) {
  const glm::dvec2 x = PreciseHeading(degrees);
  return {{x * double{scale.x}, glm::dvec2(-x.y, x.x) * double{scale.y}}, position};
}

Affine Affine::Inverse() const {
  const glm::dmat2 inverse = glm::determinant(basis) == 0 ? glm::dmat2(0) : glm::inverse(basis);
  return {inverse, -(inverse * origin)};
}

Rect Affine::Bounds(const Rect& rect) const {
  // Absolute values add up the reach of both sides: 4 by 2 turned by 90 degrees gives 2 by 4.
  const Vec2 reach = (glm::abs(basis[0]) * double{rect.Size().x} + glm::abs(basis[1]) * double{rect.Size().y});
  return Rect::Around(Apply(rect.Centre()), reach);
}

Vec2 Heading(float degrees) { return PreciseHeading(degrees); }

float AngleOf(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
  const float distance = glm::distance(from, to);
  // The test for zero matters when maxDistance is negative, as the division would otherwise be by
  // zero.
  return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

}  // namespace plosk
