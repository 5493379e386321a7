/*
 * Holds the untemplated ends of the record reader: splitting the member list that PLOSK_RECORD
 * makes, reading single values with a strict type check, and turning JSON to and from text.
 */
#include "playerdata/records/record.hpp"

#include <utility>

#include "engine/core/parse_json.hpp"
#include "engine/core/strings.hpp"

namespace plosk {

std::string TakeMemberName(std::string_view& names) {
  const size_t comma = names.find(',');
  // From "gid, mid" this takes "gid" and leaves " mid", whose space the next call trims.
  const std::string_view name = Trim(names.substr(0, comma));
  names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
  return std::string(name);
}

void ReadJson(const Json& json, int& value) {
  // Unsigned values are checked as such, since 18446744073709551615 read as int64_t would pass for
  // -1.
  const bool fits = json.is_number_unsigned() ? std::in_range<int>(json.get<uint64_t>())
                                              : json.is_number_integer() && std::in_range<int>(json.get<int64_t>());
  if (!fits) throw RecordError("not an integer");
  value = json.get<int>();
}

void ReadJson(const Json& json, double& value) {
  if (!json.is_number()) throw RecordError("not a number");
  value = json.get<double>();
}

void ReadJson(const Json& json, std::string& value) {
  if (!json.is_string()) throw RecordError("not a text");
  value = json.get<std::string>();
}

Json ParseJsonText(std::string_view text) {
  try {
    return ParseJson(text);
  } catch (const Json::exception& error) {
    // Callers thus need to catch only RecordError for bad syntax and wrong types alike.
    throw RecordError(error.what());
  }
}

std::string JsonText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace plosk
