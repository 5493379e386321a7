#pragma once

#include "engine/drawing/screen.hpp"

namespace plosk::DeviceDetectingUtils {

inline float DeviceDiagonalSizeInInches() { return glm::length(Screen().Size()) / ScreenInfo::kDpi; }

inline bool IsTablet() {
  const Vec2 size = Screen().Size();
  return std::max(size.x, size.y) / std::min(size.x, size.y) < 2 && DeviceDiagonalSizeInInches() > 6.5f;
}

// In density-independent pixels.
inline glm::ivec2 StandardBannerSize() { return IsTablet() ? glm::ivec2(728, 90) : glm::ivec2(320, 50); }

// What a banner's height is multiplied by to give the room it takes on screen.
inline float BannerScale() { return IsTablet() ? 1.2f : glm::clamp(Screen().Size().x / ScreenInfo::kDpi, 2.5f, 3.5f); }

}  // namespace plosk::DeviceDetectingUtils
