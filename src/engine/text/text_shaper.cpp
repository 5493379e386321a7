/*
 * Measures text and renders it to fit a box. The text is set once at kSetSize, and each result is
 * a scale applied to the arranged block. For a wrapped text Render tries several scales, arranging
 * the lines anew for each, before the painter gets the final block.
 */
#include "engine/text/text_shaper.hpp"

#include <algorithm>

#include "engine/text/text_painter.hpp"
#include "engine/text/typesetter.hpp"

namespace plosk {
namespace {

using Breaks = Typesetter::Breaks;

// A word that would make the text smaller than this share of its size is broken after all.
constexpr float kSmallestForWholeWords = 0.35f;
// The search starts from 1/128 of the full scale and ends with a gap of about that size.
constexpr int kFittingSteps = 7;
// Forgives rounding: a block about a thousandth too large still counts as fitting.
constexpr float kFitTolerance = 0.999f;

// The largest scale, up to `most`, at which the block fits the box.
float ScaleToFit(const TextBlock& block, glm::vec2 box, float most) {
  // Only the width can be zero here, as a block is at least one line high.
  if (box.x > 0 && block.size.x > 0) most = std::min(most, box.x / block.size.x);
  if (box.y > 0) most = std::min(most, box.y / block.size.y);
  return most;
}

// A smaller text breaks into other lines, so the best scale has to be searched for.
float LargestWrappedScale(Typesetter& setter, glm::vec2 box, float fullScale, Breaks breaks) {
  const auto fits = [&](float scale) {
    // The wrapping width is the box's at set size: a box 200 wide at scale 0.5 holds lines of 400.
    return ScaleToFit(setter.Arrange(box.x / scale, breaks), box, scale) >= scale * kFitTolerance;
  };
  if (fits(fullScale)) return fullScale;
  float small = fullScale / (1 << kFittingSteps), large = fullScale;
  for (int step = 0; step < kFittingSteps; ++step) {
    const float middle = (small + large) / 2;
    (fits(middle) ? small : large) = middle;
  }
  // If no step fitted, this is the untested lower bound, and Render shrinks the block further.
  return small;
}

TextBlock WrapToFit(Typesetter& setter, glm::vec2 box, float fullScale) {
  Breaks breaks = Breaks::BetweenWords;
  float scale = LargestWrappedScale(setter, box, fullScale, breaks);
  if (scale < fullScale * kSmallestForWholeWords) {
    breaks = Breaks::Anywhere;
    scale = LargestWrappedScale(setter, box, fullScale, breaks);
  }
  // The last trial may have been at a scale that failed, so the lines are arranged once more.
  return setter.Arrange(box.x / scale, breaks);
}

}  // namespace

TextShaper::TextShaper() = default;
TextShaper::~TextShaper() = default;

glm::vec2 TextShaper::Measure(std::string_view text, const TextLook& look, float maxWidth) {
  if (text.empty() || look.size <= 0) return {};
  Typesetter& setter = Started();
  setter.SetText(text, look, language);
  const float scale = look.size / kSetSize;
  return setter.Arrange(look.wrap ? maxWidth / scale : 0).size * scale;
}

TextBitmap TextShaper::Render(std::string_view text, const TextLook& look, glm::vec2 box, float pixelsPerUnit) {
  if (text.empty() || look.size <= 0 || pixelsPerUnit <= 0) return {};
  Typesetter& setter = Started();
  setter.SetText(text, look, language);
  const float fullScale = look.size / kSetSize;
  const TextBlock block = look.wrap && box.x > 0 ? WrapToFit(setter, box, fullScale) : setter.Arrange(0);
  if (!block.hasInk) return {};
  const float scale = ScaleToFit(block, box, fullScale);
  // Text 200 wide in a box of 300 leaves 100, and the block moves by half of that towards its
  // side.
  const float shift = SideOf(look.align) * (std::max(box.x, 0.0f) - block.size.x * scale) / 2;
  return PaintText(block, look, scale, shift, pixelsPerUnit);
}

Typesetter& TextShaper::Started() {
  if (!typesetter) typesetter = std::make_unique<Typesetter>();
  return *typesetter;
}

}  // namespace plosk
