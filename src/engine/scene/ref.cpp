#include "engine/scene/ref.hpp"

#include <stdexcept>

#include "engine/scene/type_name.hpp"

namespace plosk {

void ThrowEmptyRef(const std::type_info& pointerType) {
  throw std::logic_error("used an empty reference (" + TypeName(pointerType) + ")");
}

}  // namespace plosk
