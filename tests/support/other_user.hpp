#pragma once

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "engine/core/files.hpp"

namespace plosk {

// Runs `body` in a child process as a user who may write only what is open to all: root may write anywhere, so a
// folder that is read-only holds only for another user. True if the body returned true.
inline bool InChildWithoutRoot(const std::function<bool()>& body) {
  constexpr uid_t kNobody = 65534;
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
    _exit(body() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Takes away the right to write into `folder` and its files, but not to read them, and gives it back at its end.
// `root`, the temporary folder that holds it, is opened to all.
class ReadOnlyFolder {
 public:
  ReadOnlyFolder(const Path& root, Path folder) : folder(std::move(folder)) {
    namespace fs = std::filesystem;
    fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    for (const auto& entry : fs::recursive_directory_iterator(this->folder)) SetWritable(entry.path(), false);
    SetWritable(this->folder, false);
  }
  ~ReadOnlyFolder() {
    SetWritable(folder, true);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) SetWritable(entry.path(), true);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

 private:
  static void SetWritable(const Path& path, bool writable) {
    namespace fs = std::filesystem;
    const fs::perms all = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(path, writable ? fs::perms::owner_write : all,
                    writable ? fs::perm_options::add : fs::perm_options::remove);
    if (!writable) fs::permissions(path, fs::perms::others_read | fs::perms::group_read, fs::perm_options::add);
    if (!writable && fs::is_directory(path))
      fs::permissions(path, fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
  }

  Path folder;
};

// As a full disk: every write that would make a file longer fails, until it ends.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit none{0, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit before{};
};

}  // namespace plosk
