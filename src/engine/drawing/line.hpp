#pragma once

#include <vector>

#include "engine/drawing/graphic.hpp"

namespace plosk {

// A ribbon through world positions. The middle column of its sprite is drawn across it.
class Line : public Graphic {
 public:
  Line(std::string_view spriteName, float width);

  std::vector<Vec2> points;
  float width;

  void Draw(DrawList& list) override;

 private:
  Vec2 SideAt(size_t index) const;

  const Sprite& sprite;
};

}  // namespace plosk
