/*
 * Demangles a type's name, or keeps the raw one if that fails, then strips the namespace.
 */
#include "engine/scene/type_name.hpp"

#include <cxxabi.h>

#include <memory>

#include "engine/core/strings.hpp"

namespace plosk {

std::string TypeName(const std::type_info& type) {
  // __cxa_demangle allocates with malloc, hence free.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), free);
  return ReplaceAll(name ? name.get() : type.name(), "plosk::", "");
}

}  // namespace plosk
