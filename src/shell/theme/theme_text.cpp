/*
 * Makes the theme's text looks from a size and a colour, and creates text nodes that can take
 * their words from the text tables.
 */
#include "shell/texts/localizing_text.hpp"
#include "shell/theme/theme.hpp"

namespace plosk::theme {

TextLook Outlined(float size, Color outline) {
  return {.size = size, .color = kWhite, .outlineColor = outline, .outline = size * .1f, .shadow = size * .06f};
}

TextLook Golden(float size) {
  TextLook look = Outlined(size, Color::Rgb(0x8a3c00));
  look.color = Color::Rgb(0xfff6b0);
  look.bottomColor = Color::Rgb(0xffb000);
  return look;
}

TextLook Plain(float size, Color color) { return {.size = size, .color = color}; }

TextLook Paragraph(float size, Color color) { return {.size = size, .color = color, .wrap = true, .heavy = false}; }

Text& Label(Node& parent, const LabelOptions& options) {
  Text& text = parent.AddChild(options.name, options.at).SetSize(options.box).Add<Text>(options.text, options.look);
  // Must follow the Text, which LocalizingText looks up in its constructor. If the key's text is
  // empty, `options.text` stays.
  if (!options.key.empty()) text.node.Add<LocalizingText>(options.key);
  return text;
}

}  // namespace plosk::theme
