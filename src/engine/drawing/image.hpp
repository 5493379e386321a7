#pragma once

#include "engine/drawing/graphic.hpp"

namespace plosk {

// Shows a sprite, on the board or in the UI. It fills its node's rectangle, nine-sliced if the sprite has borders;
// on a node without a size it is drawn at the sprite's own.
class Image : public Graphic {
 public:
  // The edge from which a partly filled image grows.
  enum class Fill { FromLeft, FromRight, FromBottom, FromTop };

  Image() = default;
  explicit Image(std::string_view spriteName, Color color = {});

  // An empty name shows nothing.
  void SetSprite(std::string_view spriteName);
  void SetSprite(Sprite value) { sprite = std::move(value); }
  const Sprite& GetSprite() const { return sprite; }

  // Fits inside the rectangle rather than filling it.
  bool keepAspect = false;
  float fillAmount = 1;
  Fill fill = Fill::FromLeft;

  void Draw(DrawList& list) override;

 private:
  Rect Box() const;
  Rect Shown(Rect box) const;

  Sprite sprite;
};

struct ImageOptions {
  std::string name = "Image";
  Vec2 at{0};
  // Zero for the sprite's own size. With only one of the two given, the other keeps the proportions.
  Vec2 size{0};
  Color color;
  Blend blend = Blend::Normal;
};

// A new child that shows a picture.
Image& AddImage(Node& parent, std::string_view spriteName, const ImageOptions& options = {});

}  // namespace plosk
