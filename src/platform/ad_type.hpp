#pragma once

#include "engine/core/named_enum.hpp"

namespace plosk {

// MREC is the medium rectangle.
PLOSK_ENUM(AdType, None, Interstitial, Reward, Banner, MREC);

constexpr bool IsFullScreen(AdType type) { return type == AdType::Interstitial || type == AdType::Reward; }

}  // namespace plosk
