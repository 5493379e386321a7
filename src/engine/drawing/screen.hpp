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
  ScreenInfo() { Fit(); }

  void SetShape(CanvasShape value) {
    shape = value;
    Fit();
  }
  void SetPixels(glm::ivec2 value) {
    pixels = glm::max(value, 1);
    Fit();
  }

  glm::ivec2 Pixels() const { return pixels; }
  float PixelsPerUnit() const { return pixelsPerUnit; }
  // What layouts are anchored to.
  Vec2 Size() const { return size; }
  // The whole window, which backdrops and dimmers must cover.
  Vec2 VisibleSize() const { return visibleSize; }

  // Pixels are counted from the top left of the window.
  Vec2 FromPixel(Vec2 pixel) const { return (pixel - Vec2(pixels) / 2.f) * Vec2(1, -1) / PixelsPerUnit(); }
  Vec2 ToPixel(Vec2 point) const { return point * Vec2(1, -1) * PixelsPerUnit() + Vec2(pixels) / 2.f; }

  // Units to the inch, as on a phone four inches wide at most.
  static constexpr float kDpi = 240;

 private:
  // Worked out as the window or the canvas changes, as every camera reads them in every frame.
  void Fit() {
    pixelsPerUnit = std::min(Vec2(pixels).x / shape.width, Vec2(pixels).y / shape.minHeight);
    visibleSize = Vec2(pixels) / pixelsPerUnit;
    size = {shape.width, glm::clamp(std::round(visibleSize.y), shape.minHeight, shape.maxHeight)};
  }

  CanvasShape shape = kPortraitCanvas;
  glm::ivec2 pixels{640, 1136};
  float pixelsPerUnit = 0;
  Vec2 visibleSize, size;
};

ScreenInfo& Screen();

}  // namespace plosk
