/*
 * Lays text out with Pango at the fixed size kSetSize and reports its lines, runs and bounds.
 * SetText loads the plain text, fonts and attributes into the one layout; after that Arrange can
 * be called repeatedly with other widths. Arrange reads each Pango line, places the lines around
 * the block's origin and then finds the ink. Lengths are in set-size units, with y growing
 * downwards.
 */
#include "engine/text/typesetter.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <glm/common.hpp>
#include <utility>

#include "engine/core/strings.hpp"

namespace plosk {
namespace {

// The fonts' own line heights differ too much between scripts to be of use.
constexpr float kLineHeight = 1.2f * kSetSize;
// Between the ink of one line and that of the next.
constexpr float kLeastLineGap = 0.06f * kSetSize;
// These two keep every length within Pango's integers.
constexpr size_t kLongestText = 16'000;
// With 1024 Pango units to one, this comes to about a billion, within a 32-bit integer.
constexpr float kWidestLine = 1e6f;
// So that a text breaks the same way in the very box it was measured to need.
constexpr float kWrapSlack = 0.01f;

float FromPango(int length) { return static_cast<float>(length) / PANGO_SCALE; }

// Expects a tag in lower case with hyphens. The first matching prefix wins, so "zh" must come
// after the longer Chinese tags: "zh-tw" gives TC, while "zh-cn" falls through to SC. Any tag not
// listed gets the Japanese family.
std::string_view EastAsianFamily(std::string_view language) {
  constexpr std::pair<std::string_view, std::string_view> kFamilies[] = {{"zh-tw", "Noto Sans CJK TC"},
                                                                         {"zh-hant", "Noto Sans CJK TC"},
                                                                         {"zh-hk", "Noto Sans CJK HK"},
                                                                         {"zh", "Noto Sans CJK SC"},
                                                                         {"ko", "Noto Sans CJK KR"}};
  for (const auto& [prefix, family] : kFamilies) {
    if (language.starts_with(prefix)) return family;
  }
  return "Noto Sans CJK JP";
}

bool IsEastAsian(gunichar letter) { return g_unichar_iswide(letter); }
bool IsHangul(gunichar letter) { return g_unichar_get_script(letter) == G_UNICODE_SCRIPT_HANGUL; }

// Calls `visit(from, to)` with the bytes of each unbroken stretch of letters that pass the test.
void ForEachStretch(const std::string& text, bool (*test)(gunichar), auto visit) {
  // Stepping by letters relies on valid UTF-8, which MarkedText::Parse provides.
  const char* const start = text.c_str();
  for (const char* at = start; *at;) {
    const char* const from = at;
    while (*at && test(g_utf8_get_char(at))) at = g_utf8_next_char(at);
    // Nothing passed the test here, so one letter is skipped; without this the loop would never
    // advance.
    if (at == from) {
      at = g_utf8_next_char(at);
    } else {
      visit(from - start, at - start);
    }
  }
}

void ApplyAttributes(PangoLayout* layout, const MarkedText& text, const std::string& language) {
  PangoAttrList* list = pango_attr_list_new();
  // Ranges are in bytes of the plain text. The list takes over the attribute, so it must not be
  // freed here.
  const auto add = [list](PangoAttribute* attribute, size_t from, size_t to) {
    attribute->start_index = from;
    attribute->end_index = to;
    pango_attr_list_insert(list, attribute);
  };
  // Otherwise Pango may add a hyphen where it breaks inside a word.
  add(pango_attr_insert_hyphens_new(false), 0, text.plain.size());
  // These only make Pango start a new run where the colour changes.
  for (guint16 number = 0; const auto& change : text.changes) {
    // Each change has its own number, so neighbouring attributes differ. The colour that is
    // painted comes from ColorAt. A tag takes at least 8 bytes, so kLongestText allows no more
    // than 2,000 of them and the number cannot wrap.
    add(pango_attr_foreground_new(++number, 0, 0), change.from, text.plain.size());
  }
  // The game's font has Japanese forms of some Chinese characters, which would stand out among the rest.
  if (language.starts_with("zh")) {
    const std::string family(EastAsianFamily(language));
    ForEachStretch(text.plain, IsEastAsian,
                   [&](size_t from, size_t to) { add(pango_attr_family_new(family.c_str()), from, to); });
  }
  // Pango would break Korean after any syllable.
  ForEachStretch(text.plain, IsHangul,
                 [&](size_t from, size_t to) { add(pango_attr_allow_breaks_new(false), from, to); });
  pango_layout_set_attributes(layout, list);
  pango_attr_list_unref(list);
}

void ApplyFont(PangoLayout* layout, const TextLook& look, const std::string& language) {
  // Families are tried in order, the look's own font first.
  const std::string families = fmt::format("{}{}M PLUS 2,Noto Sans,Noto Sans Arabic,Noto Sans Thai,{}", look.font,
                                           look.font.empty() ? "" : ",", EastAsianFamily(language));
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, families.c_str());
  pango_font_description_set_weight(font, look.heavy ? PANGO_WEIGHT_HEAVY : PANGO_WEIGHT_BOLD);
  // An absolute size does not depend on the context's resolution, as one in points would.
  pango_font_description_set_absolute_size(font, kSetSize * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
}

// Noto ends at bold. Dense scripts bear less thickening before their counters fill in.
float ThickeningToBlack(const PangoAnalysis& run) {
  if (!run.font) return 0;
  // Asks for the weight of the font Pango actually chose for the run, which may be lighter than
  // the weight requested.
  PangoFontDescription* font = pango_font_describe(run.font);
  const bool isBlack = pango_font_description_get_weight(font) > PANGO_WEIGHT_ULTRABOLD;
  pango_font_description_free(font);
  if (isBlack) return 0;
  const bool isOpen = run.script == G_UNICODE_SCRIPT_CYRILLIC || run.script == G_UNICODE_SCRIPT_GREEK ||
                      run.script == G_UNICODE_SCRIPT_LATIN;
  return (isOpen ? 0.016f : 0.008f) * kSetSize;
}

// How far above the baseline the eye sees the middle of a line. Some scripts sit lower than capitals and digits do.
float OpticalMiddle(const std::string& text) {
  float middle = kCapitalHeight / 2;
  for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
    // A single ASCII letter or digit settles it for the whole text, so mixed text lines up with
    // capitals.
    if (g_ascii_isalnum(*at)) return kCapitalHeight / 2;
    const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(at));
    if (script == G_UNICODE_SCRIPT_ARABIC) middle = 0.25f * kSetSize;
    if (script == G_UNICODE_SCRIPT_THAI || script == G_UNICODE_SCRIPT_HEBREW) middle = 0.31f * kSetSize;
  }
  return middle;
}

// Even throughout the block, and wide enough that stacked marks never touch the line above.
float LinePitch(const TextBlock& block) {
  float pitch = kLineHeight;
  for (size_t i = 1; i < block.lines.size(); ++i) {
    // Ink reaching 10 below one baseline and 50 above the next needs a pitch of 60 plus the gap.
    // The neediest pair sets the pitch for all lines.
    pitch = std::max(pitch, block.lines[i - 1].inkMax.y - block.lines[i].inkMin.y + kLeastLineGap);
  }
  return pitch + block.outline;
}

void PlaceLines(TextBlock& block, TextAlign align, float middle) {
  // This needs at least one line, which a Pango layout has even for empty text.
  const float widest = std::ranges::max(block.lines, {}, &TextBlock::Line::width).width;
  const float pitch = LinePitch(block);
  const float span = pitch * static_cast<float>(block.lines.size() - 1);
  // The lines are centred on the optical middle: three lines at a pitch of 100 have baselines at
  // middle - 100, middle and middle + 100.
  float baseline = middle - span / 2;
  for (TextBlock::Line& line : block.lines) {
    // A shorter line starts out centred and then moves by half of what it lacks to the widest one.
    line.left = -line.width / 2 + SideOf(align) * (widest - line.width) / 2;
    line.baseline = baseline;
    baseline += pitch;
  }
  block.size = {widest + 2 * block.outline, span + kLineHeight};
}

void FindInk(TextBlock& block) {
  for (const TextBlock::Line& line : block.lines) {
    // ReadLine sets the corners only where there is ink, so a line of spaces is left out of the
    // bounds.
    if (line.inkMin.x == line.inkMax.x) continue;
    const glm::vec2 start(line.left, line.baseline);
    const glm::vec2 min = start + line.inkMin - block.outline;
    const glm::vec2 max = start + line.inkMax + block.outline + glm::vec2(0, block.shadow);
    // The first line with ink sets the bounds outright, as merging would draw in the initial
    // values.
    block.inkMin = block.hasInk ? glm::min(block.inkMin, min) : min;
    block.inkMax = block.hasInk ? glm::max(block.inkMax, max) : max;
    block.hasInk = true;
  }
  // The box is centred on the origin, so the side that reaches farther counts twice: ink from -40
  // to 60 needs a height of 120.
  block.size.y = std::max({block.size.y, -2 * block.inkMin.y, 2 * block.inkMax.y});
}

}  // namespace

// Hinting and the rounding of positions are off, so that lengths measured at set size stay in
// proportion at any scale.
Typesetter::Typesetter() : fonts(pango_cairo_font_map_new()), context(pango_font_map_create_context(fonts.get())) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context.get(), options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context.get(), false);
  layout.reset(pango_layout_new(context.get()));
}

void Typesetter::SetText(std::string_view text, const TextLook& newLook, const std::string& language) {
  // The cut is made in bytes and may split a letter; Parse then replaces the broken remainder.
  marked = MarkedText::Parse(text.substr(0, kLongestText));
  look = newLook;
  // "zh_TW" becomes "zh-tw", the form that the prefix tests for fonts and attributes expect.
  const std::string tag = ReplaceAll(ToLower(language), "_", "-");
  pango_context_set_language(context.get(), pango_language_from_string(tag.c_str()));
  pango_layout_set_text(layout.get(), marked.plain.c_str(), -1);
  ApplyFont(layout.get(), look, tag);
  ApplyAttributes(layout.get(), marked, tag);
}

TextBlock Typesetter::Arrange(float width, Breaks breaks) {
  // Converts from the look's size to the set size: an outline of 2 at size 40 becomes a twentieth
  // of kSetSize. It divides by the look's size, which TextShaper has checked to be above zero.
  const auto atSetSize = [this](float length) { return std::max(length, 0.0f) * kSetSize / look.size; };
  TextBlock block{.outline = atSetSize(look.outline), .shadow = atSetSize(look.shadow)};
  // The outline takes room on both sides. The lower bound keeps the width positive when the
  // outline alone would fill it.
  const float lineWidth = std::clamp(width - 2 * block.outline + kWrapSlack, 1.0f, kWidestLine);
  pango_layout_set_width(layout.get(), width > 0 ? pango_units_from_double(lineWidth) : -1);
  pango_layout_set_wrap(layout.get(), breaks == Breaks::Anywhere ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
  // The lines and their glyph runs still belong to the layout, so a block has to be painted before
  // the layout is given another text or width.
  for (const GSList* line = pango_layout_get_lines_readonly(layout.get()); line; line = line->next) {
    block.lines.push_back(ReadLine(static_cast<PangoLayoutLine*>(line->data)));
  }
  // FindInk needs the positions set by PlaceLines, and may then enlarge the height it chose.
  PlaceLines(block, look.align, OpticalMiddle(marked.plain));
  FindInk(block);
  return block;
}

TextBlock::Line Typesetter::ReadLine(PangoLayoutLine* source) const {
  TextBlock::Line line;
  float thickest = 0;
  for (const GSList* link = source->runs; link; link = link->next) {
    const auto* run = static_cast<const PangoGlyphItem*>(link->data);
    const float thickening = look.heavy ? ThickeningToBlack(run->item->analysis) : 0;
    // Runs come from left to right, so the width so far is where this one starts. One colour per
    // run is enough, since the attributes split runs at each change.
    line.runs.push_back({run, line.width, marked.ColorAt(run->item->offset), thickening});
    line.width += FromPango(pango_glyph_string_get_width(run->glyphs));
    thickest = std::max(thickest, thickening);
  }
  PangoRectangle ink;
  pango_layout_line_get_extents(source, &ink, nullptr);
  if (ink.width > 0) {
    // Pango knows nothing of the thickening, so the ink is widened on all sides by the thickest
    // run's share.
    line.inkMin = glm::vec2(FromPango(ink.x), FromPango(ink.y)) - thickest;
    line.inkMax = glm::vec2(FromPango(ink.x + ink.width), FromPango(ink.y + ink.height)) + thickest;
  }
  return line;
}

}  // namespace plosk
