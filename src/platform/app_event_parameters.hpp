#pragma once

#include <map>
#include <string>
#include <variant>

namespace plosk {

using AppEventValue = std::variant<int, float, std::string>;
using AppEventParameters = std::map<std::string, AppEventValue>;

}  // namespace plosk
