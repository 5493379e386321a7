#include "engine/core/library_loader.hpp"

#include <dlfcn.h>

#include "engine/core/log.hpp"

namespace plosk {

void LibraryLoader::Open(std::string_view library, const char* file) {
  void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!handle && firstMissing.empty()) firstMissing = dlerror();
  handles[library] = handle;
}

void* LibraryLoader::Lookup(std::string_view library, const char* name) {
  void* const handle = handles[library];
  void* const found = handle ? dlsym(handle, name) : nullptr;
  if (handle && !found && firstMissing.empty()) firstMissing = std::string(name) + " is missing";
  return found;
}

bool LibraryLoader::Complete() const {
  if (!firstMissing.empty()) LogError("A library the game needs cannot be used, so {}: {}", loss, firstMissing);
  return firstMissing.empty();
}

}  // namespace plosk
