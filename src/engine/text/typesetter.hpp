#pragma once

#include <pango/pangocairo.h>

#include "engine/text/markup.hpp"
#include "engine/text/text_shaper.hpp"

namespace plosk {

// Every text is set at this one size and scaled as it is drawn, so each font is loaded once and a text breaks into the
// same lines at any resolution. Lengths in a TextBlock are at this size, and y is down.
inline constexpr float kSetSize = 64;
inline constexpr float kCapitalHeight = 0.73f * kSetSize;

// -1 for left, 0 for centre, 1 for right.
constexpr float SideOf(TextAlign align) { return static_cast<float>(align) - 1; }

// A text broken into lines, centred on the origin. It points into its Typesetter and is good until the next call.
struct TextBlock {
  // Glyphs of one font and colour.
  struct Run {
    const PangoGlyphItem* glyphs = nullptr;
    float x = 0;
    std::optional<Color> color;
    // Added all round the strokes of a fallback font that is lighter than the look.
    float thickening = 0;
  };
  struct Line {
    std::vector<Run> runs;
    float left = 0, baseline = 0, width = 0;
    // Of the bare letters, from the start of the baseline.
    glm::vec2 inkMin{}, inkMax{};
  };

  std::vector<Line> lines;
  float outline = 0, shadow = 0;
  // The room it needs, and the corners of what it paints; both with outline and shadow.
  glm::vec2 size{}, inkMin{}, inkMax{};
  bool hasInk = false;
};

// Picks fonts, shapes a text and breaks it into lines, with Pango.
class Typesetter {
 public:
  enum class Breaks { BetweenWords, Anywhere };

  Typesetter();

  void SetText(std::string_view text, const TextLook& look, const std::string& language);
  // Wraps the text so that the block is no wider than `width`, if the breaks allow it. With 0 it does not wrap.
  TextBlock Arrange(float width, Breaks breaks = Breaks::BetweenWords);

 private:
  struct Releaser {
    void operator()(void* object) const { g_object_unref(object); }
  };
  template <class Object>
  using Owned = std::unique_ptr<Object, Releaser>;

  TextBlock::Line ReadLine(PangoLayoutLine* source) const;

  Owned<PangoFontMap> fonts;
  Owned<PangoContext> context;
  Owned<PangoLayout> layout;
  MarkedText marked;
  TextLook look;
};

}  // namespace plosk
