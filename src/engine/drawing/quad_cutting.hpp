#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/drawing/draw_list.hpp"

namespace plosk {

// A quad of the draw list is six vertices, its corners 0 1 2 0 2 3.
constexpr int kQuadVertices = 6;
constexpr std::array kQuadCorners{0, 1, 2, 5};

// Fills `into` with the batch, its largest quads cut smaller for SDL's software rasteriser and those turned a quarter
// turn parted; false if none is. `positions` are the list's vertices in pixels, and `texels` the size of the batch's
// texture.
bool CutLargeQuads(const DrawList& list, std::span<const Vec2> positions, const DrawList::Batch& batch,
                   glm::ivec2 texels, std::vector<DrawList::Vertex>& into);

}  // namespace plosk
