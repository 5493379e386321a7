#pragma once

#include "engine/text/typesetter.hpp"

namespace plosk {

// Draws a block with Cairo. `scale` turns its lengths into units, and its centre goes `shift` units to the right.
TextBitmap PaintText(const TextBlock& block, const TextLook& look, float scale, float shift, float pixelsPerUnit);

}  // namespace plosk
