#include "engine/drawing/quad_cutting.hpp"

#include <algorithm>
#include <cmath>

#include "engine/drawing/texture.hpp"

namespace plosk {

namespace {

// SDL's software rasteriser finds a triangle's texels from 32-bit products of a texel coordinate and twice the
// triangle's area in half pixels. A large triangle from far into a page overflows them, and the texels read then lie
// far outside the picture, so that renderer is handed such a quad as a grid of smaller ones. The limit leaves room
// for the rasteriser's other sums, and a piece is kept small enough for its edge sums too.
constexpr double kSoftwareProductLimit = 1 << 29;
constexpr float kSoftwareLongestPiece = 2048;
constexpr int kMostPiecesASide = 64;

// How many pieces a side the software rasteriser needs the quad at `first` in; 1 for all but the largest.
int PiecesASide(const Vec2* pixels, const DrawList::Vertex* first, glm::ivec2 texels) {
  const auto corner = [pixels](int index) { return pixels[kQuadCorners[index]]; };
  const auto twiceArea = [](Vec2 a, Vec2 b) {
    return std::abs(static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x);
  };
  const double area = std::max(twiceArea(corner(1) - corner(0), corner(2) - corner(0)),
                               twiceArea(corner(2) - corner(0), corner(3) - corner(0)));
  Vec2 low = corner(0), high = corner(0);
  float texel = 0;
  for (int index = 0; index < 4; ++index) {
    low = glm::min(low, corner(index));
    high = glm::max(high, corner(index));
    const Vec2 uv = first[kQuadCorners[index]].uv * Vec2(texels);
    texel = std::max({texel, std::abs(uv.x), std::abs(uv.y)});
  }
  // Half pixels square the area's four times.
  const double product = 4 * area * (texel + 1);
  const float longest = std::max(high.x - low.x, high.y - low.y);
  const double pieces = std::max(std::sqrt(product / kSoftwareProductLimit), double{longest / kSoftwareLongestPiece});
  return static_cast<int>(std::clamp(std::ceil(pieces), 1.0, double{kMostPiecesASide}));
}

// Exact where both ends are equal, so that the pieces of an upright rectangle are upright rectangles too.
template <class T>
T Between(T from, T to, float share) {
  return from + (to - from) * share;
}

// SDL's software rasteriser blits two triangles that make an upright rectangle as one, and gets the picture wrong when
// it lies a quarter turn round: such a quad is drawn as its two triangles apart.
bool IsQuarterTurned(const Vec2* pixels) { return pixels[0].x == pixels[1].x && pixels[0].y != pixels[1].y; }

// The quad at `first`, whose corners are at `pixels`, as pieces a side a grid of smaller quads.
void Cut(const Vec2* pixels, const DrawList::Vertex* first, int pieces, glm::ivec2 texels,
         std::vector<DrawList::Vertex>& into) {
  const bool isTurned = IsQuarterTurned(pixels);
  const auto point = [&](int across, int up) {
    const float u = static_cast<float>(across) / static_cast<float>(pieces);
    const float v = static_cast<float>(up) / static_cast<float>(pieces);
    const auto at = [&](auto corners) {
      return Between(Between(corners(0), corners(1), u), Between(corners(3), corners(2), u), v);
    };
    // A line between pieces lands on its texel as the picture's own lines do, or the piece beyond is drawn a texel off.
    const Vec2 uv = at([&](int index) { return first[kQuadCorners[index]].uv; });
    return DrawList::Vertex{.position = at([&](int index) { return pixels[kQuadCorners[index]]; }),
                            .color = first->color,
                            .uv = TexelFractions(uv * Vec2(texels), texels)};
  };
  for (int up = 0; up < pieces; ++up) {
    for (int across = 0; across < pieces; ++across) {
      const std::array corners{point(across, up), point(across + 1, up), point(across + 1, up + 1),
                               point(across, up + 1)};
      for (const int index : {0, 1, 2}) into.push_back(corners[index]);
      // A triangle of no area between the halves keeps SDL from taking them as one rectangle.
      if (isTurned) into.insert(into.end(), 3, corners[2]);
      for (const int index : {0, 2, 3}) into.push_back(corners[index]);
    }
  }
}

}  // namespace

bool CutLargeQuads(const DrawList& list, std::span<const Vec2> positions, const DrawList::Batch& batch,
                   glm::ivec2 texels, std::vector<DrawList::Vertex>& into) {
  const auto piecesAt = [&](int quad) { return PiecesASide(&positions[quad], &list.vertices[quad], texels); };
  const auto isPlain = [&](int quad) { return piecesAt(quad) == 1 && !IsQuarterTurned(&positions[quad]); };
  const int end = batch.firstVertex + batch.vertexCount;
  int quad = batch.firstVertex;
  while (quad < end && isPlain(quad)) quad += kQuadVertices;
  if (quad >= end) return false;
  into.clear();
  for (quad = batch.firstVertex; quad < end; quad += kQuadVertices) {
    Cut(&positions[quad], &list.vertices[quad], piecesAt(quad), texels, into);
  }
  return true;
}

}  // namespace plosk
