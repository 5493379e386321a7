#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/drawing/texture.hpp"

namespace plosk {

enum class Blend { Normal, Add };

// The triangles of one frame, in screen points, gathered into as few draw calls as their order allows.
class DrawList {
 public:
  struct Vertex {
    Vec2 position;
    std::array<uint8_t, 4> color;
    Vec2 uv;
  };
  struct Batch {
    Texture* texture;
    Blend blend;
    Rect clip;
    int firstVertex;
    int vertexCount;
  };
  // What the graphic being drawn inherits from its node.
  struct Pen {
    Affine transform;
    // From world positions to the screen.
    Affine view;
    Color tint;
    Blend blend = Blend::Normal;
    Rect clip;
  };

  void Clear();

  // Corners are in the pen's own frame, anticlockwise from the bottom left.
  void Quad(Texture& texture, const std::array<Vec2, 4>& corners, Rect uv, Color color = {});
  void Box(Texture& texture, Rect box, Rect uv, Color color = {});

  Pen pen;
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
};

}  // namespace plosk
