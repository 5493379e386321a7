/*
 * Holds an exclusive lock on a file in the data folder for as long as the object keeps its
 * descriptor open.
 */
#include "engine/services/profile_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.hpp"

namespace plosk {

ProfileLock::ProfileLock(const Path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const Path file = folder / "running.lock";
  // Not inherited by a program that this one starts in its place.
  descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // Locking needs no right to write, so a file that can only be read still serves.
  if (descriptor < 0) descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    LogWarning("Cannot lock {}, so a second copy of the game would not be kept off it", folder.string());
    return;
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
  // The destructor does not run for a constructor that throws, so the descriptor is closed here.
  close(descriptor);
  descriptor = -1;
  LogError("The game is already running on {}, so this copy quits", folder.string());
  throw ProfileInUse("The game is already running on " + folder.string());
}

ProfileLock::~ProfileLock() {
  if (descriptor >= 0) close(descriptor);
}

}  // namespace plosk
