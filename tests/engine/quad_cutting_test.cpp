#include "engine/drawing/quad_cutting.hpp"

#include <cmath>

#include <gtest/gtest.h>

namespace plosk {
namespace {

// A batch of one quad, its corners anticlockwise from the bottom left in pixels, y down.
struct OneQuad {
  OneQuad(std::array<Vec2, 4> corners, std::array<Vec2, 4> uvs) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
      list.vertices.push_back({.position = corners[corner], .color = {255, 255, 255, 255}, .uv = uvs[corner]});
      positions.push_back(corners[corner]);
    }
    list.batches.push_back(
        {.texture = nullptr, .blend = Blend::Normal, .clip = {}, .firstVertex = 0, .vertexCount = 6});
  }
  DrawList list;
  std::vector<Vec2> positions;
};

std::array<Vec2, 4> Upright(Rect box) {
  return {{{box.min.x, box.max.y}, {box.max.x, box.max.y}, {box.max.x, box.min.y}, {box.min.x, box.min.y}}};
}

double TwiceArea(Vec2 a, Vec2 b, Vec2 c) {
  const Vec2 u = b - a, v = c - a;
  return std::abs(static_cast<double>(u.x) * v.y - static_cast<double>(u.y) * v.x);
}

// A picture spread over a quad far larger than it, or a quad far into a large page, overflowed the 32-bit sums of
// SDL's software rasteriser and drew texels from outside the picture.
TEST(CutLargeQuads, CutsOnlyWhatTheSoftwareRasteriserCannotDrawIntoPiecesThatTileIt) {
  const struct {
    const char* name;
    Vec2 size;
    Rect uv;
    glm::ivec2 texels;
    bool isCut;
  } cases[] = {
      {"a button from a large page", {300, 120}, {{.5f, .5f}, {.52f, .51f}}, {4096, 4096}, false},
      {"a strip longer than the rasteriser's edges reach", {5000, 10}, {{0, 0}, {1, 1}}, {64, 64}, true},
      {"a picture from far into a large page", {200, 200}, {{.9f, .9f}, {.95f, .95f}}, {16384, 16384}, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const OneQuad quad(Upright({{0, 0}, test.size}), Upright(test.uv));
    std::vector<DrawList::Vertex> pieces;
    ASSERT_EQ(CutLargeQuads(quad.list, quad.positions, quad.list.batches[0], test.texels, pieces), test.isCut);
    if (!test.isCut) continue;
    ASSERT_GT(pieces.size(), 6u);
    ASSERT_EQ(pieces.size() % 6, 0u);
    double area = 0;
    for (size_t first = 0; first < pieces.size(); first += 3) {
      const DrawList::Vertex* triangle = &pieces[first];
      const double twice = TwiceArea(triangle[0].position, triangle[1].position, triangle[2].position);
      area += twice / 2;
      float texel = 0;
      for (int corner = 0; corner < 3; ++corner) {
        const DrawList::Vertex& vertex = triangle[corner];
        // Each piece shows the part of the picture that lies where it does.
        const Vec2 expected = test.uv.min + vertex.position / test.size * test.uv.Size();
        EXPECT_NEAR(vertex.uv.x, expected.x, 1e-5);
        EXPECT_NEAR(vertex.uv.y, expected.y, 1e-5);
        texel = std::max(
            {texel, vertex.uv.x * static_cast<float>(test.texels.x), vertex.uv.y * static_cast<float>(test.texels.y)});
      }
      // The rasteriser's product of a texel coordinate and twice the area in half pixels.
      EXPECT_LT(4 * twice * (texel + 1), double{1u << 31});
    }
    EXPECT_NEAR(area, static_cast<double>(test.size.x) * test.size.y, 1e-3 * test.size.x * test.size.y);
  }
}

// The rasteriser blitted two triangles at a quarter turn as one upright rectangle, and the picture came out mirrored.
TEST(CutLargeQuads, PartsAQuadAQuarterTurnedByATriangleOfNoArea) {
  const std::array<Vec2, 4> corners{{{0, 0}, {0, 100}, {50, 100}, {50, 0}}};
  const OneQuad quad(corners, Upright({{0, 0}, {1, 1}}));
  std::vector<DrawList::Vertex> pieces;
  ASSERT_TRUE(CutLargeQuads(quad.list, quad.positions, quad.list.batches[0], {64, 64}, pieces));
  ASSERT_EQ(pieces.size(), 9u);
  for (const int vertex : {3, 4, 5}) {
    EXPECT_EQ(pieces[vertex].position, corners[2]);
    EXPECT_EQ(pieces[vertex].uv, pieces[2].uv);
  }
  for (const int vertex : {0, 1, 2, 6, 7, 8})
    EXPECT_EQ(pieces[vertex].position, quad.list.vertices[vertex < 3 ? vertex : vertex - 3].position);
}

// A line between the pieces came a hair short of the whole texel that it lies on, and the piece beyond it was drawn
// from a texel off: the first day's wheel's rim on its own page.
TEST(CutLargeQuads, LandsEveryLineBetweenPiecesOnItsTexel) {
  int lines = 0;
  for (int side = 500; side <= 2048; side += 2) {
    const float first = 100, last = first + 3 * 120;
    const Rect uv{{first / static_cast<float>(side), 0}, {last / static_cast<float>(side), 1}};
    const OneQuad quad(Upright({{0, 0}, {6000, 10}}), Upright(uv));
    std::vector<DrawList::Vertex> pieces;
    ASSERT_TRUE(CutLargeQuads(quad.list, quad.positions, quad.list.batches[0], {side, side}, pieces));
    for (const DrawList::Vertex& vertex : pieces) {
      const float texel = vertex.uv.x * static_cast<float>(side);
      if (std::abs(texel - std::round(texel)) > 1e-3f) continue;
      ++lines;
      EXPECT_EQ(static_cast<int>(texel), static_cast<int>(std::round(texel))) << "on a side of " << side;
    }
  }
  EXPECT_GT(lines, 0);
}

}  // namespace
}  // namespace plosk
