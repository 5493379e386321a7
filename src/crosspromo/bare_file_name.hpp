#pragma once

#include <string_view>

namespace plosk {

// Whether a name that came from a server stays inside the folder that it is appended to.
inline bool IsBareFileName(std::string_view name) {
  using namespace std::string_view_literals;
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

}  // namespace plosk
