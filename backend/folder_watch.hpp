#pragma once

#include <vector>

#include "engine/core/files.hpp"

namespace plosk::backend {

// Whether anything in a few folders may have changed since it was last asked, at a cost that does not grow with the
// files in them: the system reports each write, new file, removal and rename as it happens, whoever makes it.
class FolderWatch {
 public:
  explicit FolderWatch(std::vector<Path> watched);
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;
  ~FolderWatch();

  // True the first time, and whenever a file in the folders has been written, added, removed or renamed since the
  // last call. While the folders cannot be watched (one is missing, or the system has no watches left), always true.
  bool Changed();

 private:
  // Leaves the watch stopped when a folder cannot be watched.
  void Start();
  void Stop();
  // True when any event was waiting. A folder that is itself gone, moved or replaced under its name ends the watch,
  // to be started afresh.
  bool TakeEvents();
  // Whether the name in the folder of the watch is itself a watched folder.
  bool IsWatched(int watch, const char* name) const;

  std::vector<Path> folders;
  int events = -1;
  // The watch of each folder, in the same order.
  std::vector<int> watches;
};

}  // namespace plosk::backend
