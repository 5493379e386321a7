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
  // Draws a batch together with an earlier one of the same texture, blend and clip where nothing drawn between the two
  // overlaps it. Pixels that no other batch touches look the same in either order, so the picture does not change.
  void Merge();

  Pen pen;
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;

 private:
  struct Group {
    size_t first;
    Rect bounds;
  };
  // Whether a quad of the batch overlaps one of the group's that come before `upTo`.
  bool Overlaps(size_t batch, size_t group, size_t upTo) const;

  // Scratch for Merge, kept from frame to frame so that a frame at rest allocates nothing.
  std::vector<Group> groups;
  std::vector<int> groupOf;
  std::vector<Rect> quadBoxes, batchBounds;
  std::vector<Vertex> merged;
  std::vector<Batch> mergedBatches;
};

}  // namespace plosk
