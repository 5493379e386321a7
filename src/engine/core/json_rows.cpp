#include "engine/core/json_rows.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <array>
#include <bit>
#include <cstdint>
#include <string>

namespace plosk {
namespace {

constexpr size_t kNone = std::string_view::npos;

// Each character's part in finding where things end, looked up once for each character of a long table rather than
// compared against each of its kind.
constexpr uint8_t kSpace = 1;
constexpr uint8_t kEndsBareValue = 2;
constexpr auto kCharacterKinds = [] {
  std::array<uint8_t, 256> kinds{};
  for (const char c : {' ', '\n', '\r', '\t'}) kinds[static_cast<unsigned char>(c)] = kSpace | kEndsBareValue;
  for (const char c : {',', ']', '}'}) kinds[static_cast<unsigned char>(c)] = kEndsBareValue;
  return kinds;
}();

bool IsKind(char c, uint8_t kind) { return (kCharacterKinds[static_cast<unsigned char>(c)] & kind) != 0; }
bool IsSpace(char c) { return IsKind(c, kSpace); }

// Every space sorts at or before ' ', and a compact table has none, so most characters are told at one comparison.
size_t SkipSpace(std::string_view text, size_t at) {
  while (at < text.size() && static_cast<unsigned char>(text[at]) <= ' ' && IsSpace(text[at])) ++at;
  return at;
}

// From the opening quote to just past the closing one: the first quote after it that an even number of backslashes
// leads up to. Boards are long strings, so the quotes are looked for rather than each character looked at.
size_t SkipEscapedString(std::string_view text, size_t at) {
  while ((at = text.find('"', at + 1)) != kNone) {
    size_t backslashes = 0;
    while (text[at - 1 - backslashes] == '\\') ++backslashes;
    if (backslashes % 2 == 0) return at + 1;
  }
  return kNone;
}

// Most strings of a table are names and short values without a backslash, which the sixteen characters after the
// opening quote hold whole: those are looked at at once, where a call to the library's search costs as much as the
// string. The rest, and a string that ends within sixteen characters of the text's end, go the long way.
size_t SkipString(std::string_view text, size_t at) {
#if defined(__SSE2__)
  if (at + 17 <= text.size()) {
    const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at + 1));
    const unsigned quotes = _mm_movemask_epi8(_mm_cmpeq_epi8(chars, _mm_set1_epi8('"')));
    const unsigned backslashes = _mm_movemask_epi8(_mm_cmpeq_epi8(chars, _mm_set1_epi8('\\')));
    // The first quote, if no backslash comes before it.
    if (quotes != 0 && (backslashes & (quotes & -quotes) - 1) == 0) return at + 2 + std::countr_zero(quotes);
  }
#endif
  return SkipEscapedString(text, at);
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

// Just past the value that begins at `at`. Taken for every member of a long table, where a call would cost as much as
// the work.
[[gnu::always_inline]] inline size_t SkipValue(std::string_view text, size_t at) {
  if (at >= text.size()) return kNone;
  if (text[at] == '"') return SkipString(text, at);
  if (text[at] == '[' || text[at] == '{') return SkipNested(text, at);
  const size_t start = at;
  while (at < text.size() && !IsKind(text[at], kEndsBareValue)) ++at;
  return at == start ? kNone : at;
}

auto ValueSkipper(std::string_view text) {
  return [text](size_t at) { return SkipValue(text, at); };
}

// The text from `from` up to `to`, both within it: found by the walk, so with no need of the check that substr makes.
std::string_view Between(std::string_view text, size_t from, size_t to) { return {text.data() + from, to - from}; }

// Calls `visit(name, value)` for each value of the array or object that opens at `at`, the name being empty for an
// array, and returns the place just past its closing bracket. `skip(at)` finds the end of a value. None when the text
// breaks off or is not such an array or object.
template <class Visit, class Skip>
size_t WalkParts(std::string_view text, size_t at, char opening, Visit visit, Skip skip) {
  if (at >= text.size() || text[at] != opening) return kNone;
  const char closing = opening == '[' ? ']' : '}';
  at = SkipSpace(text, at + 1);
  if (at < text.size() && text[at] == closing) return at + 1;
  while (true) {
    std::string_view name;
    if (opening == '{') {
      const size_t nameEnd = at < text.size() && text[at] == '"' ? SkipString(text, at) : kNone;
      if (nameEnd == kNone) return kNone;
      name = Between(text, at + 1, nameEnd - 1);
      at = SkipSpace(text, nameEnd);
      if (at >= text.size() || text[at] != ':') return kNone;
      at = SkipSpace(text, at + 1);
    }
    const size_t end = skip(at);
    if (end == kNone) return kNone;
    visit(name, Between(text, at, end));
    at = SkipSpace(text, end);
    if (at >= text.size()) return kNone;
    if (text[at] == closing) return at + 1;
    if (text[at] != ',') return kNone;
    at = SkipSpace(text, at + 1);
  }
}

// The same for a text that holds that one array or object and nothing more. False where it does not.
template <class Visit>
bool VisitParts(std::string_view text, char opening, Visit visit) {
  const size_t end = WalkParts(text, SkipSpace(text, 0), opening, visit, ValueSkipper(text));
  return end != kNone && SkipSpace(text, end) == text.size();
}

// The rows of the array that opens at `start`, and the place just past it. Each row that is an object is walked member
// by member, which finds its end and the member at once: a row's long strings are then jumped over once rather than
// twice.
size_t WalkRows(std::string_view text, size_t start, std::string_view name, std::vector<JsonRow>& rows) {
  std::optional<std::string_view> member;
  const auto findMember = [&](std::string_view found, std::string_view value) {
    if (found == name && !member) member = value;
  };
  const auto skipRow = [&](size_t at) {
    member.reset();
    if (at < text.size() && text[at] == '{') return WalkParts(text, at, '{', findMember, ValueSkipper(text));
    return SkipValue(text, at);
  };
  const auto keepRow = [&](std::string_view, std::string_view row) { rows.push_back({row, member}); };
  return WalkParts(text, start, '[', keepRow, skipRow);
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

std::optional<std::vector<JsonRow>> JsonRowsWithMember(std::string_view text, std::string_view name) {
  std::vector<JsonRow> rows;
  const size_t end = WalkRows(text, SkipSpace(text, 0), name, rows);
  if (end == kNone || SkipSpace(text, end) != text.size()) return std::nullopt;
  return rows;
}

std::optional<std::vector<JsonMemberRows>> JsonObjectMembersWithRows(std::string_view text,
                                                                     std::string_view rowMember) {
  std::vector<JsonMemberRows> members;
  std::optional<std::vector<JsonRow>> rows;
  // An array that does not split into rows is still a value, which its reader may refuse later.
  const auto skip = [&](size_t at) {
    rows.reset();
    if (at < text.size() && text[at] == '[') {
      std::vector<JsonRow> found;
      if (const size_t end = WalkRows(text, at, rowMember, found); end != kNone) {
        rows = std::move(found);
        return end;
      }
    }
    return SkipValue(text, at);
  };
  const auto keep = [&](std::string_view name, std::string_view value) {
    members.push_back({name, value, std::exchange(rows, std::nullopt)});
  };
  const size_t end = WalkParts(text, SkipSpace(text, 0), '{', keep, skip);
  if (end == kNone || SkipSpace(text, end) != text.size()) return std::nullopt;
  return members;
}

}  // namespace plosk
