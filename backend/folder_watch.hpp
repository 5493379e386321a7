#pragma once

#include <vector>

#include "engine/core/files.hpp"

namespace plosk::backend {

// Whether anything in a few folders may have changed since it was last asked, at a cost that does not grow with the
// files in them: the system reports each write, new file, removal and rename as it happens, whoever makes it.
class FolderWatch {
 public:
  explicit FolderWatch(const std::vector<Path>& folders);
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;
  ~FolderWatch();

  // True the first time, and whenever a file in the folders has been written, added, removed or renamed since the
  // last call, or a folder's name has come to stand for another, as a link pointed elsewhere. While the folders cannot
  // be watched (one is missing, or the system has no watches left), always true.
  bool Changed();

 private:
  // Leaves the watch stopped when a folder cannot be watched.
  void Start();
  void Stop();
  // True when an event in the folders, or of their names in their parents, was waiting. A folder that is itself gone,
  // moved or replaced under its name ends the watch, to be started afresh.
  bool TakeEvents();
  // Whether the name in the folder of the watch is itself one of the folders.
  bool IsWatched(int watch, const char* name) const;
  // Whether the watch is of one of the folders, rather than of a parent watched for their names only.
  bool IsOwnFolder(int watch) const;

  // The folders, the first `folderCount`, and after them their parents that are not among them.
  std::vector<Path> watched;
  size_t folderCount = 0;
  int events = -1;
  // The watch of each, in the same order.
  std::vector<int> watches;
};

}  // namespace plosk::backend
