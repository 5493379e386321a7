#pragma once

#include "engine/core/named_enum.hpp"

namespace plosk {

// The cells that a buried figure covers, as width by height.
PLOSK_ENUM(RescueGingerManSize, Null, Size1x2, Size2x1, Size2x4, Size4x2, Size3x6, Size6x3, Size4x8, Size8x4);

namespace Utils {

// Null when no figure has that size.
RescueGingerManSize GetRescueGingerManSize(int width, int height);
int GetRescueGingerManSizeWidth(RescueGingerManSize size);
int GetRescueGingerManSizeHeight(RescueGingerManSize size);

}  // namespace Utils
}  // namespace plosk
