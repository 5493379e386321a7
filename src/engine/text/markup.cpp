/*
 * Turns text with colour tags into plain text and a list of colour changes. Parse first mends the
 * UTF-8, then copies it over byte by byte, with a stack of the colours still open; ColorAt reads
 * the list back.
 */
#include "engine/text/markup.hpp"

#include <glib.h>

#include <memory>

namespace plosk {
namespace {

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";

std::string MadeValid(std::string_view text) {
  if (text.empty()) return {};
  // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the length goes with it.
  const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text.data(), std::ssize(text)), g_free);
  return valid.get();
}

std::optional<Color> OpeningColor(std::string_view text) {
  if (!text.starts_with(kOpenTag)) return std::nullopt;
  const size_t end = text.find('>');
  if (end == std::string_view::npos) return std::nullopt;
  return Color::Parse(text.substr(kOpenTag.size(), end - kOpenTag.size()));
}

}  // namespace

MarkedText MarkedText::Parse(std::string_view text) {
  const std::string valid = MadeValid(text);
  MarkedText marked;
  // The bottom entry stands for the look's own colour and stays: a closing tag with nothing else
  // open is kept as text.
  std::vector<std::optional<Color>> open{std::nullopt};
  for (std::string_view rest = valid; !rest.empty();) {
    if (const std::optional<Color> color = OpeningColor(rest)) {
      open.push_back(color);
    } else if (rest.starts_with(kCloseTag) && open.size() > 1) {
      open.pop_back();
    } else {
      marked.plain += rest.front();
      rest.remove_prefix(1);
      continue;
    }
    // "a<color=#FF0000FF>b</color>c" gives "abc", with red from byte 1 and no colour from byte 2.
    marked.changes.push_back({marked.plain.size(), open.back()});
    rest.remove_prefix(rest.find('>') + 1);
  }
  return marked;
}

std::optional<Color> MarkedText::ColorAt(size_t byte) const {
  std::optional<Color> color;
  for (const ColorChange& change : changes) {
    // The changes are in text order, so the last one that qualifies wins.
    if (change.from <= byte) color = change.color;
  }
  return color;
}

}  // namespace plosk
