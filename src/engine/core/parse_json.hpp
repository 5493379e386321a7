#pragma once

#include <string_view>

#include "engine/core/json.hpp"

namespace plosk {

// Reads JSON that comes from outside: a server, a request, a stored text. Nesting deeper than any of our formats counts
// as malformed, since copying or writing out such a value would overflow the stack, and so does a number too large for
// a double. Throws Json::parse_error, or without exceptions gives a discarded value, as Json::parse does.
Json ParseJson(std::string_view text, bool allowExceptions = true);

}  // namespace plosk
