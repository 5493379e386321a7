/*
 * Opens libraries once no hold is alive and keeps only the first failure, which Complete logs
 * after the lookups.
 */
#include "engine/core/library_loader.hpp"

#include <dlfcn.h>

#include <condition_variable>
#include <mutex>

#include "engine/core/log.hpp"

namespace plosk {
namespace {

std::mutex holdsLock;
std::condition_variable holdsEnded;
int holds = 0;

}  // namespace

LibraryHold::LibraryHold() {
  const std::lock_guard lock(holdsLock);
  ++holds;
}

LibraryHold::~LibraryHold() {
  {
    const std::lock_guard lock(holdsLock);
    --holds;
  }
  holdsEnded.notify_all();
}

void LibraryLoader::Open(std::string_view library, const char* file) {
  {
    std::unique_lock lock(holdsLock);
    // Waiting gives up the lock, so holds can end meanwhile; a thread that has a hold itself would
    // wait here for ever.
    holdsEnded.wait(lock, [] { return holds == 0; });
  }
  // RTLD_NOW makes an unresolved function fail here rather than at its first call.
  void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!handle && firstMissing.empty()) firstMissing = dlerror();
  // The key is a view, so the library's name must outlive the loader.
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
