#pragma once

#include <nlohmann/json.hpp>

namespace plosk {

// Keeps members in the order they were written, which files and servers show.
using Json = nlohmann::ordered_json;

}  // namespace plosk
