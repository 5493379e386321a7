#pragma once

#include "engine/core/geometry.hpp"

namespace plosk {

// The width of a layout, and the range of heights it can make use of.
struct CanvasShape {
  float width;
  float minHeight;
  float maxHeight;
};

inline constexpr CanvasShape kPortraitCanvas{640, 960, 1390};
inline constexpr CanvasShape kEditorCanvas{1900, 900, 900};

// Fits the canvas into the window. Screen points are in canvas units, from the middle of the window, y up.
class ScreenInfo {
 public:
  void SetShape(CanvasShape value) { shape = value; }
  void SetPixels(glm::ivec2 value) { pixels = glm::max(value, 1); }

  glm::ivec2 Pixels() const { return pixels; }
  float PixelsPerUnit() const { return std::min(Vec2(pixels).x / shape.width, Vec2(pixels).y / shape.minHeight); }
  // What layouts are anchored to.
  Vec2 Size() const { return {shape.width, glm::clamp(std::round(VisibleSize().y), shape.minHeight, shape.maxHeight)}; }
  // The whole window, which backdrops and dimmers must cover.
  Vec2 VisibleSize() const { return Vec2(pixels) / PixelsPerUnit(); }

  // Pixels are counted from the top left of the window.
  Vec2 FromPixel(Vec2 pixel) const { return (pixel - Vec2(pixels) / 2.f) * Vec2(1, -1) / PixelsPerUnit(); }
  Vec2 ToPixel(Vec2 point) const { return point * Vec2(1, -1) * PixelsPerUnit() + Vec2(pixels) / 2.f; }

  // Units to the inch, as on a phone four inches wide at most.
  static constexpr float kDpi = 240;

 private:
  CanvasShape shape = kPortraitCanvas;
  glm::ivec2 pixels{640, 1136};
};

ScreenInfo& Screen();

}  // namespace plosk
