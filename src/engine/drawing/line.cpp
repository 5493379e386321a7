/*
 * Draws a ribbon as one quad between each two neighbouring points, and nothing for fewer than two.
 */
#include "engine/drawing/line.hpp"

#include "engine/drawing/atlas.hpp"

namespace plosk {

Line::Line(std::string_view spriteName, float width) : width(width), sprite(Art().Get(spriteName)) {}

Vec2 Line::SideAt(size_t index) const {
  // Taken from the point before to the point after, or along the single segment at an end. Both
  // quads at a joint use the same side, so their edges meet.
  const Vec2 along = points[std::min(index + 1, points.size() - 1)] - points[index > 0 ? index - 1 : 0];
  return Heading(AngleOf(along) + 90) * (width / 2);
}

void Line::Draw(DrawList& list) {
  if (!sprite) return;
  list.pen.transform = list.pen.view;
  const float middle = sprite.uv.Centre().x;
  const Rect column{{middle, sprite.uv.min.y}, {middle, sprite.uv.max.y}};
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 from = points[i - 1], to = points[i];
    list.Quad(*sprite.texture, {from - SideAt(i - 1), to - SideAt(i), to + SideAt(i), from + SideAt(i - 1)}, column);
  }
}

}  // namespace plosk
