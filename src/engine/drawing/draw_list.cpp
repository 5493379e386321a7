#include "engine/drawing/draw_list.hpp"

namespace plosk {
namespace {

uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255)); }

}  // namespace

void DrawList::Clear() {
  vertices.clear();
  batches.clear();
}

void DrawList::Quad(Texture& texture, const std::array<Vec2, 4>& corners, Rect uv, Color color) {
  const Batch* last = batches.empty() ? nullptr : &batches.back();
  if (!last || last->texture != &texture || last->blend != pen.blend || last->clip != pen.clip) {
    batches.push_back({&texture, pen.blend, pen.clip, static_cast<int>(vertices.size()), 0});
  }
  const Color tinted = color * pen.tint;
  const std::array bytes{ToByte(tinted.r), ToByte(tinted.g), ToByte(tinted.b), ToByte(tinted.a)};
  const std::array<Vec2, 4> uvs{{{uv.min.x, uv.max.y}, uv.max, {uv.max.x, uv.min.y}, uv.min}};
  for (const int corner : {0, 1, 2, 0, 2, 3})
    vertices.push_back({pen.transform.Apply(corners[corner]), bytes, uvs[corner]});
  batches.back().vertexCount += 6;
}

void DrawList::Box(Texture& texture, Rect box, Rect uv, Color color) {
  if (!box.IsEmpty()) Quad(texture, {{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}}, uv, color);
}

}  // namespace plosk
