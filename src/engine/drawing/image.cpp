/*
 * Draws a sprite as one textured box, or as nine where it has borders, cropped to the fill amount.
 * Draw takes the full rectangle from Box and the visible part of it from Shown, and DrawSlice then
 * clips each slice to that part. Texture coordinates are worked out from the slice before
 * clipping, so a partly filled picture is cut off rather than squeezed.
 */
#include "engine/drawing/image.hpp"

#include "engine/drawing/atlas.hpp"

namespace plosk {
namespace {

// Draws the part of one slice that lies inside `shown`. `source` is in fractions of the sprite, y up.
void DrawSlice(DrawList& list, const Sprite& sprite, Rect slice, Rect source, Rect shown) {
  const Rect part = slice.Intersect(shown);
  if (part.IsEmpty()) return;
  // Through the texels, so that the inner lines of a stretched picture land on theirs as its corners do.
  const Vec2 side(sprite.texture->width, sprite.texture->height);
  // The y fraction is turned over because slices count upwards and the page's texels downwards. A
  // slice from x 0 to 100 cut at 25 reaches 0.25 of the way into its source.
  const auto uvAt = [&](Vec2 point) {
    const Vec2 fraction = source.min + (point - slice.min) / slice.Size() * source.Size();
    return TexelFractions((sprite.uv.min + Vec2(fraction.x, 1 - fraction.y) * sprite.uv.Size()) * side,
                          *sprite.texture);
  };
  list.Box(*sprite.texture, part, {uvAt({part.min.x, part.max.y}), uvAt({part.max.x, part.min.y})});
}

}  // namespace

Image::Image(std::string_view spriteName, Color color) {
  this->color = color;
  SetSprite(spriteName);
}

void Image::SetSprite(std::string_view spriteName) {
  if (spriteName.empty()) {
    sprite = {};
  } else if (spriteName != sprite.name) {
    sprite = Art().Get(spriteName);
  }
}

Rect Image::Box() const {
  if (node.Size() == Vec2(0)) return {-node.Pivot() * sprite.size, (1.f - node.Pivot()) * sprite.size};
  if (!keepAspect) return node.LocalRect();
  const Vec2 room = node.Size() / sprite.size;
  // The smaller ratio fits both sides: a 50 by 25 sprite in a 100 by 100 node has ratios 2 and 4,
  // so it is drawn 100 by 50.
  return Rect::Around(node.LocalRect().Centre(), sprite.size * std::min(room.x, room.y));
}

Rect Image::Shown(Rect box) const {
  const Vec2 hidden = box.Size() * (1 - Clamp01(fillAmount));
  switch (fill) {
    case Fill::FromLeft: box.max.x -= hidden.x; break;
    case Fill::FromRight: box.min.x += hidden.x; break;
    case Fill::FromBottom: box.max.y -= hidden.y; break;
    case Fill::FromTop: box.min.y += hidden.y; break;
  }
  return box;
}

void Image::Draw(DrawList& list) {
  if (!sprite) return;
  const Rect box = Box();
  const Rect shown = Shown(box);
  const Vec2 borders = sprite.borderMin + sprite.borderMax;
  if (borders == Vec2(0)) return DrawSlice(list, sprite, box, {{0, 0}, {1, 1}}, shown);

  // Borders that do not fit shrink alike on both axes, so that round corners stay round.
  const Vec2 room = box.Size() / glm::max(borders, 1e-3f);
  // Borders of 40 in a box 20 high give 0.5; the cap of 1 keeps them at their own size in a larger
  // box.
  const float shrink = std::min({room.x, room.y, 1.f});
  const std::array edges{box.min, box.min + sprite.borderMin * shrink, box.max - sprite.borderMax * shrink, box.max};
  // These stay unshrunk, so that a smaller corner still shows the whole corner of the sprite.
  const std::array cuts{Vec2(0), sprite.borderMin / sprite.size, 1.f - sprite.borderMax / sprite.size, Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [&](const auto& lines) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
      };
      DrawSlice(list, sprite, cell(edges), cell(cuts), shown);
    }
  }
}

Image& AddImage(Node& parent, std::string_view spriteName, const ImageOptions& options) {
  Image& image = parent.AddChild(options.name, options.at).Add<Image>(spriteName, options.color);
  image.blend = options.blend;
  Vec2 size = options.size;
  const Vec2 natural = image.GetSprite().size;
  if (size == Vec2(0)) size = natural;
  // With a 200 by 100 sprite, a size of {50, 0} becomes 50 by 25.
  if (size.x == 0 && natural.y > 0) size.x = size.y * natural.x / natural.y;
  if (size.y == 0 && natural.x > 0) size.y = size.x * natural.y / natural.x;
  image.node.SetSize(size);
  return image;
}

}  // namespace plosk
