#include "engine/core/parse_json.hpp"

namespace plosk {
namespace {

constexpr int kDeepestNesting = 64;

Json Parse(std::string_view text) {
  const auto limitDepth = [](int depth, Json::parse_event_t event, const Json&) {
    if (depth >= kDeepestNesting &&
        (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start))
      throw Json::parse_error::create(101, 0, "the JSON is nested too deeply", nullptr);
    return true;
  };
  try {
    return Json::parse(text, limitDepth);
  } catch (const Json::out_of_range& error) {
    // A number that no double holds, such as 1e400, is as unreadable as a missing bracket.
    throw Json::parse_error::create(101, 0, error.what(), nullptr);
  }
}

}  // namespace

Json ParseJson(std::string_view text, bool allowExceptions) {
  if (allowExceptions) return Parse(text);
  try {
    return Parse(text);
  } catch (const Json::parse_error&) {
    return Json(Json::value_t::discarded);
  }
}

}  // namespace plosk
