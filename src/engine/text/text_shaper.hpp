#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"

namespace plosk {

enum class TextAlign { Left, Centre, Right };

// How a text is set. Lengths are in canvas units, and shrink with the text.
struct TextLook {
  float size = 28;
  Color color;
  // Each line fades from `color` at its top to this.
  std::optional<Color> bottomColor;
  Color outlineColor;
  // How far the outline reaches outside the letters.
  float outline = 0;
  // How far a second copy of the outline drops below the first.
  float shadow = 0;
  TextAlign align = TextAlign::Centre;
  bool wrap = false;
  // Black rather than bold.
  bool heavy = true;
  // A font family to prefer to the game's own.
  std::string font;

  bool operator==(const TextLook&) const = default;
};

// A drawn text, cut to its ink. It has no pixels if there is nothing to see.
struct TextBitmap {
  int width = 0, height = 0;
  // Top row first, with straight alpha. Clear pixels have their neighbours' colour, so scaling leaves no dark fringe.
  std::vector<uint8_t> rgba;
  // In units.
  glm::vec2 size{};
  // From the centre of the box to the centre of the bitmap, y up.
  glm::vec2 offset{};
};

class Typesetter;

// Measures and draws UTF-8 text in any script. A text may hold line feeds and <color=#RRGGBBAA>spans</color>.
// No font is loaded before the first use.
class TextShaper {
 public:
  TextShaper();
  ~TextShaper();

  // Decides between regional forms of a letter, as in Japanese and Chinese. Takes a tag such as "zh-TW".
  void SetLanguage(std::string_view bcp47) { language = bcp47; }
  const std::string& Language() const { return language; }

  // The smallest box that holds the text at full size. A look that wraps does so at `maxWidth`, unless that is 0.
  glm::vec2 Measure(std::string_view text, const TextLook& look, float maxWidth = 0);

  // Draws the text centred on the height of its capitals, shrunk until it fits. A side of the box that is 0 sets no
  // limit; in a box without width, left-aligned text starts at the centre and right-aligned text ends there.
  TextBitmap Render(std::string_view text, const TextLook& look, glm::vec2 box, float pixelsPerUnit);

 private:
  Typesetter& Started();

  std::string language = "en";
  std::unique_ptr<Typesetter> typesetter;
};

}  // namespace plosk
