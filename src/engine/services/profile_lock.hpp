#pragma once

#include <stdexcept>

#include "engine/core/files.hpp"

namespace plosk {

// Another copy of the game already plays on the data folder.
struct ProfileInUse : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Keeps a second copy of the game off a data folder, where the last to save would undo the other's progress. The
// system holds the lock for the process, so one that crashed or was killed holds nothing, whatever file it left.
class ProfileLock {
 public:
  // Throws ProfileInUse. A folder that cannot be written to is not locked: nobody can save into it.
  explicit ProfileLock(const Path& folder);
  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

 private:
  int descriptor = -1;
};

}  // namespace plosk
