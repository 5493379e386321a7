#pragma once

#include <string>
#include <typeinfo>

namespace plosk {

// The name of a type as it is written in the code, for messages.
std::string TypeName(const std::type_info& type);

}  // namespace plosk
