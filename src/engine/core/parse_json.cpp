#include "engine/core/parse_json.hpp"

namespace plosk {
namespace {

constexpr int kDeepestNesting = 64;

}  // namespace

Json ParseJson(std::string_view text, bool allowExceptions) {
  const auto limitDepth = [](int depth, Json::parse_event_t event, const Json&) {
    if (depth >= kDeepestNesting &&
        (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start))
      throw Json::parse_error::create(101, 0, "the JSON is nested too deeply", nullptr);
    return true;
  };
  try {
    return Json::parse(text, limitDepth);
  } catch (const Json::parse_error&) {
    if (allowExceptions) throw;
    return Json(Json::value_t::discarded);
  }
}

}  // namespace plosk
