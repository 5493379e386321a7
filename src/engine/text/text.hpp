#pragma once

#include <optional>
#include <string>

#include "engine/drawing/graphic.hpp"
#include "engine/text/text_shaper.hpp"

namespace plosk {

// Shows a text in its node's rectangle, shrunk to fit; a side of zero sets no limit. It is laid out when it is
// drawn, and again only after a change.
class Text : public Graphic {
 public:
  Text(std::string value, TextLook look) : look(std::move(look)), value(std::move(value)) {}

  void Set(std::string_view text) { value = text; }
  void Set(int number) { value = std::to_string(number); }
  const std::string& Value() const { return value; }
  // The size it would take without shrinking.
  Vec2 PreferredSize() const;

  TextLook look;

  void Draw(DrawList& list) override;
  bool NeedsPreparing() const override;
  void Prepare() override;

 private:
  struct Drawn {
    std::string value;
    TextLook look;
    Vec2 room{0};
    float pixelsPerUnit = 0;
    Rect box;
    std::unique_ptr<Texture> texture;
  };

  static float PixelsPerUnit();
  bool IsStale(float pixelsPerUnit) const;
  Drawn Paint(float pixelsPerUnit) const;

  std::string value;
  Drawn drawn;
  // Painted before this frame's drawing began.
  std::optional<Drawn> prepared;
};

TextShaper& Shaper();

}  // namespace plosk
