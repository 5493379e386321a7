#include "engine/core/json_rows.hpp"

#include <string>

namespace plosk {
namespace {

constexpr size_t kNone = std::string_view::npos;

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

size_t SkipSpace(std::string_view text, size_t at) {
  while (at < text.size() && IsSpace(text[at])) ++at;
  return at;
}

// From the opening quote to just past the closing one: the first quote after it that an even number of backslashes
// leads up to. Boards are long strings, so the quotes are looked for rather than each character looked at.
size_t SkipString(std::string_view text, size_t at) {
  while ((at = text.find('"', at + 1)) != kNone) {
    size_t backslashes = 0;
    while (text[at - 1 - backslashes] == '\\') ++backslashes;
    if (backslashes % 2 == 0) return at + 1;
  }
  return kNone;
}

// Brackets are matched with a stack of their own rather than by recursion, as a hostile text may nest them deeply.
size_t SkipNested(std::string_view text, size_t at) {
  std::string open;
  while (at < text.size()) {
    const char c = text[at];
    if (c == '"') {
      at = SkipString(text, at);
      if (at == kNone) return kNone;
      continue;
    }
    if (c == '[' || c == '{') open.push_back(c == '[' ? ']' : '}');
    if (c == ']' || c == '}') {
      if (open.empty() || open.back() != c) return kNone;
      open.pop_back();
      if (open.empty()) return at + 1;
    }
    ++at;
  }
  return kNone;
}

// Just past the value that begins at `at`.
size_t SkipValue(std::string_view text, size_t at) {
  if (at >= text.size()) return kNone;
  if (text[at] == '"') return SkipString(text, at);
  if (text[at] == '[' || text[at] == '{') return SkipNested(text, at);
  const size_t start = at;
  while (at < text.size() && !IsSpace(text[at]) && text[at] != ',' && text[at] != ']' && text[at] != '}') ++at;
  return at == start ? kNone : at;
}

// Calls `visit(begin, end)` for each value of the array or object that opens at `at`, after the member's name for an
// object. False when the text breaks off or holds more than that one array or object.
template <class Visit>
bool VisitParts(std::string_view text, char opening, Visit visit) {
  size_t at = SkipSpace(text, 0);
  if (at >= text.size() || text[at] != opening) return false;
  const char closing = opening == '[' ? ']' : '}';
  at = SkipSpace(text, at + 1);
  if (at < text.size() && text[at] == closing) return SkipSpace(text, at + 1) == text.size();
  while (true) {
    std::string_view name;
    if (opening == '{') {
      const size_t nameEnd = text[at] == '"' ? SkipString(text, at) : kNone;
      if (nameEnd == kNone) return false;
      name = text.substr(at + 1, nameEnd - at - 2);
      at = SkipSpace(text, nameEnd);
      if (at >= text.size() || text[at] != ':') return false;
      at = SkipSpace(text, at + 1);
    }
    const size_t end = SkipValue(text, at);
    if (end == kNone) return false;
    visit(name, text.substr(at, end - at));
    at = SkipSpace(text, end);
    if (at >= text.size()) return false;
    if (text[at] == closing) return SkipSpace(text, at + 1) == text.size();
    if (text[at] != ',') return false;
    at = SkipSpace(text, at + 1);
  }
}

}  // namespace

std::optional<std::vector<std::string_view>> JsonArrayElements(std::string_view text) {
  std::vector<std::string_view> elements;
  if (!VisitParts(text, '[', [&](std::string_view, std::string_view element) { elements.push_back(element); })) {
    return std::nullopt;
  }
  return elements;
}

std::optional<std::vector<std::pair<std::string_view, std::string_view>>> JsonObjectMembers(std::string_view text) {
  std::vector<std::pair<std::string_view, std::string_view>> members;
  if (!VisitParts(text, '{',
                  [&](std::string_view name, std::string_view value) { members.emplace_back(name, value); })) {
    return std::nullopt;
  }
  return members;
}

std::optional<std::string_view> JsonMemberText(std::string_view object, std::string_view name) {
  std::optional<std::string_view> found;
  const bool whole = VisitParts(object, '{', [&](std::string_view member, std::string_view value) {
    if (member == name && !found) found = value;
  });
  return whole ? found : std::nullopt;
}

}  // namespace plosk
