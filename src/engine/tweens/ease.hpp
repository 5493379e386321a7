#pragma once

namespace plosk {

// clang-format off
enum class Ease {
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Linear,
};
// clang-format on

// The eased progress: exactly 0 at or below 0, and exactly 1 at or above 1.
float Eased(Ease ease, float t);

}  // namespace plosk
