#include "engine/tweens/ease.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace plosk {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;

float BounceOut(float t) {
  const auto arc = [t](float centre, float floor) { return 7.5625f * (t - centre) * (t - centre) + floor; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, .75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, .9375f);
  return arc(2.625f / 2.75f, .984375f);
}

// The "in" curve of each family, in the order of the enumeration; "out" and "in-out" mirror it.
constexpr std::array<float (*)(float), 10> kFamilies{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / .3f); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

enum class Shape { In, Out, InOut };

// Each ease's family and shape, looked up rather than worked out, as a frame eases thousands of values.
struct Curve {
  float (*in)(float);
  Shape shape;
};
constexpr auto kCurves = [] {
  std::array<Curve, kFamilies.size() * 3> curves{};
  for (size_t i = 0; i < curves.size(); ++i) curves[i] = {kFamilies[i / 3], static_cast<Shape>(i % 3)};
  return curves;
}();

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  const auto [in, shape] = kCurves[static_cast<size_t>(ease)];
  switch (shape) {
    case Shape::In: return in(t);
    case Shape::Out: return 1 - in(1 - t);
    default: return t < .5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace plosk
