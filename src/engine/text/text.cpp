#include "engine/text/text.hpp"

#include "engine/drawing/screen.hpp"

namespace plosk {

Vec2 Text::PreferredSize() const { return Shaper().Measure(value, look, look.wrap ? node.Size().x : 0); }

void Text::Redraw(float pixelsPerUnit) {
  TextBitmap bitmap = Shaper().Render(value, look, node.Size(), pixelsPerUnit);
  drawn = {value, look, node.Size(), pixelsPerUnit, Rect::Around(bitmap.offset, bitmap.size)};
  if (!bitmap.rgba.empty())
    drawn.texture = std::make_unique<Texture>(bitmap.width, bitmap.height, std::move(bitmap.rgba));
}

void Text::Draw(DrawList& list) {
  if (value.empty()) return;
  // Two texels to the pixel stay smooth at any position, and leave room to be scaled up.
  const float pixelsPerUnit = std::min(std::ceil(Screen().PixelsPerUnit() * 8) / 4, 3.f);
  if (drawn.value != value || drawn.look != look || drawn.room != node.Size() || drawn.pixelsPerUnit != pixelsPerUnit) {
    Redraw(pixelsPerUnit);
  }
  const Vec2 centre = node.LocalRect().Centre();
  if (drawn.texture) list.Box(*drawn.texture, {drawn.box.min + centre, drawn.box.max + centre}, {{0, 0}, {1, 1}});
}

}  // namespace plosk
