/*
 * Renders text in several scripts to bitmaps and judges them by their pixels, since the shapes
 * themselves depend on fonts. Painted corners are brought back to box units and compared with the
 * box, while colours are looked up byte by byte. The limits are loose where glyph shapes decide
 * and strict where a rule does, as with blank text or the widest bitmap.
 */
#include "engine/text/text_shaper.hpp"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

namespace plosk {
namespace {

// The corners of what is painted, in units from the centre of the box.
struct Ink {
  // Pixels less than half opaque are passed over, so soft edges do not widen the result. If
  // nothing is painted, min stays above max.
  explicit Ink(const TextBitmap& bitmap) {
    const glm::vec2 pixels(bitmap.width, bitmap.height);
    for (int i = 0; i < bitmap.width * bitmap.height; ++i) {
      if (bitmap.rgba[i * 4 + 3] < 128) continue;
      const glm::vec2 pixel = glm::vec2(i % bitmap.width, i / bitmap.width) + 0.5f;
      // Rows count downwards and units upwards, hence the -1. In a bitmap 100 pixels and 50 units
      // wide, the first column's centre lies at (0.5 / 100 - 0.5) * 50 = -24.75 from the middle.
      const glm::vec2 point = bitmap.offset + (pixel / pixels - 0.5f) * bitmap.size * glm::vec2(1, -1);
      min = glm::min(min, point);
      max = glm::max(max, point);
    }
  }
  glm::vec2 min{1e9f}, max{-1e9f};
};

bool HasPixel(const TextBitmap& bitmap, std::array<uint8_t, 4> wanted) {
  for (size_t i = 0; i < bitmap.rgba.size(); i += 4) {
    if (std::equal(wanted.begin(), wanted.end(), &bitmap.rgba[i])) return true;
  }
  return false;
}

constexpr const char* kSentences[] = {"Match three sweets to clear the jelly", "طابق ثلاث قطع حلوى لإزالة الهلام",
                                      "จับคู่ขนมสามชิ้นเพื่อกำจัดเยลลี่", "お菓子を三つそろえてゼリーを消そう",
                                      "Ghép ba viên kẹo để xóa thạch\nỞ đây"};

TEST(TextShaper, EveryScriptStaysInsideItsBoxAndFillsIt) {
  TextShaper shaper;
  for (const char* text : kSentences) {
    for (const bool wrap : {false, true}) {
      const glm::vec2 box(220, 90);
      const Ink ink(shaper.Render(text, {.size = 60, .outline = 6, .shadow = 4, .wrap = wrap}, box, 2));
      // 1 means that the ink touches an edge of the box. The larger of the two directions must
      // come close to it, as text shrunk to fit is limited by one of them.
      const glm::vec2 reach = glm::max(-ink.min, ink.max) / (box / 2.0f);
      EXPECT_LE(std::max(reach.x, reach.y), 1.01f) << text;
      EXPECT_GE(std::max(reach.x, reach.y), 0.85f) << text;
    }
  }
}

TEST(TextShaper, AMeasuredBoxNeedsNoShrinking) {
  TextShaper shaper;
  const TextLook look{.outline = 3, .wrap = true};
  for (const char* text : kSentences) {
    // Renders into exactly the measured box; were that too small, the text would shrink and come
    // out smaller than the one given no height.
    const TextBitmap tight = shaper.Render(text, look, shaper.Measure(text, look, 250), 1);
    const TextBitmap free = shaper.Render(text, look, {250, 0}, 1);
    EXPECT_NEAR(tight.size.x, free.size.x, 1) << text;
    EXPECT_NEAR(tight.size.y, free.size.y, 1) << text;
  }
}

TEST(TextShaper, CapitalsAreCentredAndAlignedToTheBox) {
  TextShaper shaper;
  for (const char* text : {"HE", "23", "ШЕ", "田国", "H\nH"}) {
    const Ink ink(shaper.Render(text, {.size = 40}, {300, 200}, 2));
    EXPECT_NEAR((ink.min.y + ink.max.y) / 2, 0, 1.5) << text;
  }
  // Half of 300 is 150, so the ink must begin within 4 units of the left edge.
  EXPECT_NEAR(Ink(shaper.Render("HE", {.align = TextAlign::Left}, {300, 0}, 2)).min.x, -148, 2);
  EXPECT_NEAR(Ink(shaper.Render("HE", {.align = TextAlign::Right}, {300, 0}, 2)).max.x, 148, 2);
}

TEST(TextShaper, ALongWordShrinksRatherThanBreaks) {
  TextShaper shaper;
  for (const char* word : {"Tagesbelohnung", "축하드립니다여러분"}) {
    // A word broken over two lines would stand taller than this.
    EXPECT_LT(shaper.Render(word, {.wrap = true}, {150, 300}, 1).size.y, 28) << word;
  }
}

TEST(TextShaper, SpansNestAndClearPixelsAreNotBlack) {
  TextShaper shaper;
  // Closing a span returns to the colour around it: half-clear green, then red, then the default
  // white.
  const TextBitmap bitmap = shaper.Render("<color=#FF0000><color=#00FF0080>H</color>H</color>H", {}, {}, 2);
  EXPECT_TRUE(HasPixel(bitmap, {0, 255, 0, 128}));
  EXPECT_TRUE(HasPixel(bitmap, {255, 0, 0, 255}));
  EXPECT_TRUE(HasPixel(bitmap, {255, 255, 255, 255}));
  // Clear pixels carry the colour of the text beside them, so that smoothing does not mix black
  // into its edges.
  EXPECT_TRUE(HasPixel(bitmap, {255, 0, 0, 0}));
  EXPECT_FALSE(HasPixel(bitmap, {0, 0, 0, 0}));
  // Tags take up no width.
  EXPECT_NEAR(bitmap.size.x, shaper.Render("HHH", {}, {}, 2).size.x, 1);
}

TEST(TextShaper, OddTextIsHarmless) {
  TextShaper shaper;
  for (const char* blank : {"", " ", "\n", "<color=#FF0000></color>"}) {
    EXPECT_TRUE(shaper.Render(blank, {.outline = 2, .wrap = true}, {100, 40}, 2).rgba.empty());
  }
  // The length of 5 keeps the zero byte inside the text, next to bytes that are not valid UTF-8.
  // The others are a tag cut short and a line far wider than the limit of 4096 pixels.
  for (const std::string& text : {std::string("a\xff\xc3\0b", 5), std::string("<color=#12"), std::string(5000, 'W')}) {
    const TextBitmap bitmap = shaper.Render(text, {}, {}, 2);
    EXPECT_GT(bitmap.width, 0);
    EXPECT_LE(bitmap.width, 4096);
  }
}

}  // namespace
}  // namespace plosk
