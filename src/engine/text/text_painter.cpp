/*
 * Draws an arranged block into a bitmap cut to its ink. PaintText chooses the pixel density and
 * the canvas, Paint lets Cairo draw the rim and then the letters into it, and ToStraightAlpha
 * turns the result into RGBA bytes. The block keeps its own lengths throughout, as Cairo's
 * transform does the scaling, and y grows downwards until the bitmap's offset is worked out.
 */
#include "engine/text/text_painter.hpp"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace plosk {
namespace {

// A larger text is drawn more coarsely, to stay within what any graphics card takes.
constexpr float kLargestSide = 4000;
// In pixels, on each side of the ink.
constexpr float kClearMargin = 2;

// Cairo's premultiplied 0xAARRGGBB.
struct Canvas {
  // Outside the canvas everything reads as clear, so DensestAround needs no checks at the edges.
  uint32_t At(int x, int y) const { return x < 0 || y < 0 || x >= width || y >= height ? 0 : pixels[y * width + x]; }

  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

void SetColor(cairo_t* cairo, Color color) { cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a); }

void SetGradient(cairo_t* cairo, Color top, Color bottom, float baseline) {
  // The fade spans the height of a capital. Beyond its ends the gradient keeps its end colours, so
  // descenders take the bottom one.
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, baseline - kCapitalHeight, 0, baseline);
  cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cairo, gradient);
  // The context holds its own reference to the pattern.
  cairo_pattern_destroy(gradient);
}

void PaintRun(cairo_t* cairo, const TextBlock::Line& line, const TextBlock::Run& run, float spread, float drop) {
  cairo_move_to(cairo, line.left + run.x, line.baseline + drop);
  pango_cairo_glyph_string_path(cairo, run.glyphs->item->analysis.font, run.glyphs->glyphs);
  if (spread + run.thickening > 0) {
    cairo_set_line_width(cairo, 2 * (spread + run.thickening));
    cairo_stroke_preserve(cairo);
  }
  cairo_fill(cairo);
}

void PaintRim(cairo_t* cairo, const TextBlock& block, Color color) {
  SetColor(cairo, color);
  for (const TextBlock::Line& line : block.lines) {
    for (const TextBlock::Run& run : line.runs) {
      if (block.shadow > 0) PaintRun(cairo, line, run, block.outline, block.shadow);
      if (block.outline > 0) PaintRun(cairo, line, run, block.outline, 0);
    }
  }
}

void PaintLetters(cairo_t* cairo, const TextBlock& block, const TextLook& look) {
  for (const TextBlock::Line& line : block.lines) {
    for (const TextBlock::Run& run : line.runs) {
      // A run coloured by a tag stays flat, even in a look with a gradient.
      if (look.bottomColor && !run.color) {
        SetGradient(cairo, look.color, *look.bottomColor, line.baseline);
      } else {
        SetColor(cairo, run.color.value_or(look.color));
      }
      PaintRun(cairo, line, run, 0, 0);
    }
  }
}

void Paint(Canvas& canvas, const TextBlock& block, const TextLook& look, glm::vec2 centre, float zoom) {
  // Cairo draws straight into the canvas's pixels, so nothing has to be copied back. The rows must
  // stay tightly packed to match the stride.
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(canvas.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          canvas.width, canvas.height, canvas.width * 4);
  cairo_t* cairo = cairo_create(surface);
  // The centre is in pixels, so it has to be applied before the scale.
  cairo_translate(cairo, centre.x, centre.y);
  cairo_scale(cairo, zoom, zoom);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  // Within a layer paint replaces paint, so that a translucent colour is no denser where shapes overlap.
  cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
  PaintRim(cairo, block, look.outlineColor);
  // The letters are gathered in a layer of their own and then blended over the rim. Drawn directly
  // with the source operator, translucent letters would replace the rim instead of letting it show
  // through.
  cairo_push_group(cairo);
  PaintLetters(cairo, block, look);
  cairo_pop_group_to_source(cairo);
  cairo_set_operator(cairo, CAIRO_OPERATOR_OVER);
  cairo_paint(cairo);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
}

// The most opaque of a pixel and its neighbours; alpha is the top byte.
uint32_t DensestAround(const Canvas& canvas, int x, int y) {
  uint32_t densest = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) densest = std::max(densest, canvas.At(x + dx, y + dy));
  }
  return densest;
}

uint32_t OpaquePixel(Color color) {
  const auto byte = [](float channel) {
    return static_cast<uint32_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
  };
  return 0xff000000 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

std::vector<uint8_t> ToStraightAlpha(const Canvas& canvas, Color edgeColor) {
  // Opaque, so that the division by alpha below never meets a zero.
  const uint32_t farFromInk = OpaquePixel(edgeColor);
  std::vector<uint8_t> rgba(canvas.pixels.size() * 4);
  uint8_t* out = rgba.data();
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      const uint32_t own = canvas.At(x, y);
      // A clear pixel borrows only the colour; the alpha written for it is still its own.
      uint32_t source = own >> 24 ? own : DensestAround(canvas, x, y);
      if (source >> 24 == 0) source = farFromInk;
      // Undoes the premultiplication: red 64 at alpha 128 becomes 127.
      for (const int shift : {16, 8, 0}) *out++ = std::min(((source >> shift) & 0xff) * 255 / (source >> 24), 255u);
      *out++ = own >> 24;
    }
  }
  return rgba;
}

}  // namespace

TextBitmap PaintText(const TextBlock& block, const TextLook& look, float scale, float shift, float pixelsPerUnit) {
  const glm::vec2 centre(shift, 0);
  const glm::vec2 inkSize = (block.inkMax - block.inkMin) * scale;
  // Ink 1000 units wide at 5 pixels per unit would need 5000 pixels, so the density drops to 4.
  // Rounding and the margin come on top of the limit.
  const float density = std::min(pixelsPerUnit, kLargestSide / std::max(inkSize.x, inkSize.y));
  // Rounded outwards to whole pixels, so that no ink is cut off.
  const glm::vec2 min = glm::floor((centre + block.inkMin * scale) * density) - kClearMargin;
  const glm::vec2 max = glm::ceil((centre + block.inkMax * scale) * density) + kClearMargin;

  Canvas canvas{.width = static_cast<int>(max.x - min.x), .height = static_cast<int>(max.y - min.y)};
  canvas.pixels.resize(static_cast<size_t>(canvas.width) * canvas.height);
  // Subtracting `min` moves the block's origin from box coordinates into the canvas.
  Paint(canvas, block, look, centre * density - min, scale * density);
  // Size and offset are divided by the density really used, so a text drawn more coarsely still
  // covers the same units.
  return {.width = canvas.width,
          .height = canvas.height,
          .rgba = ToStraightAlpha(canvas, block.outline > 0 ? look.outlineColor : look.color),
          .size = (max - min) / density,
          .offset = (min + max) / (2 * density) * glm::vec2(1, -1)};
}

}  // namespace plosk
