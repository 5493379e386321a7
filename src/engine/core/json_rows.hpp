#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace plosk {

// Finding the parts of a JSON text without reading them, so that a long table can be kept as text and each of its rows
// read only once it is wanted. The parts found are checked only as far as finding them needs: whatever is inside a
// part is read, and so checked, later.

// The texts of the elements of an array. None when the text is not one array, or an element does not end.
std::optional<std::vector<std::string_view>> JsonArrayElements(std::string_view text);

// The names, written without escapes, and the texts of the values of an object's members. None when the text is not
// one object.
std::optional<std::vector<std::pair<std::string_view, std::string_view>>> JsonObjectMembers(std::string_view text);

// The text of the value of an object's member with that name, written without escapes. None when the text is not one
// object, or has no such member.
std::optional<std::string_view> JsonMemberText(std::string_view object, std::string_view name);

// An element of an array, with the text of the value of its member of a given name: none when the element is not an
// object or has no such member.
struct JsonRow {
  std::string_view text;
  std::optional<std::string_view> member;

  bool operator==(const JsonRow&) const = default;
};

// The elements of an array, each with its member of that name, found in one walk over the text. None when the text is
// not one array, or an element does not end.
std::optional<std::vector<JsonRow>> JsonRowsWithMember(std::string_view text, std::string_view name);

// A member of an object, with the rows of its value, as JsonRowsWithMember finds them, when that is an array of rows.
struct JsonMemberRows {
  std::string_view name, value;
  std::optional<std::vector<JsonRow>> rows;
};

// The members of an object, as JsonObjectMembers finds them, with the rows of each array among their values found in
// the same walk: a long table is walked once, rather than once to find where it ends and again for its rows. None when
// the text is not one object.
std::optional<std::vector<JsonMemberRows>> JsonObjectMembersWithRows(std::string_view text, std::string_view rowMember);

}  // namespace plosk
