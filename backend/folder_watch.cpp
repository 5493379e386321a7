#include "backend/folder_watch.hpp"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <span>

namespace plosk::backend {
namespace {

// An editor that saves in place writes the file, and one that saves beside it renames its copy over it.
constexpr uint32_t kChanges = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                              IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
// The watch of a folder is gone, or events were lost.
constexpr uint32_t kWatchLost = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_Q_OVERFLOW;
// A name in a folder that now stands for another file or folder.
constexpr uint32_t kNameChanged = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;

// Whole, so that a folder's name in its parent is plain: "content/" is the name "content" in the working folder.
Path Whole(const Path& folder) {
  const Path whole = std::filesystem::absolute(folder).lexically_normal();
  return whole.has_filename() ? whole : whole.parent_path();
}

}  // namespace

FolderWatch::FolderWatch(const std::vector<Path>& folders) {
  for (const Path& folder : folders) watched.push_back(Whole(folder));
  folderCount = watched.size();
  // Each folder's name is watched too, in its parent, unless that is watched already.
  for (size_t folder = 0; folder < folderCount; ++folder) {
    const Path parent = watched[folder].parent_path();
    if (std::ranges::find(watched, parent) == watched.end()) watched.push_back(parent);
  }
}

FolderWatch::~FolderWatch() { Stop(); }

bool FolderWatch::Changed() {
  if (events >= 0 && !TakeEvents()) return false;
  // A watch that has just ended starts again at once, before the caller reads, so that one change is told once.
  if (events < 0) Start();
  return true;
}

void FolderWatch::Start() {
  events = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  watches.clear();
  for (const Path& folder : watched) {
    const bool isOwn = watches.size() < folderCount;
    const uint32_t changes = isOwn ? kChanges : kNameChanged | IN_DELETE_SELF | IN_MOVE_SELF;
    if (events >= 0) watches.push_back(inotify_add_watch(events, folder.c_str(), changes | IN_ONLYDIR));
    // A parent that cannot be watched, as one the server may not read, leaves unseen only its folder re-pointed.
    if (events >= 0 && watches.back() < 0 && isOwn) Stop();
  }
}

void FolderWatch::Stop() {
  if (events >= 0) close(events);
  events = -1;
}

bool FolderWatch::TakeEvents() {
  alignas(inotify_event) std::array<char, 4096> buffer{};
  bool any = false;
  bool lost = false;
  ssize_t length = 0;
  while ((length = read(events, buffer.data(), buffer.size())) > 0) {
    for (ssize_t at = 0; at < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
      const bool ends = (event->mask & kWatchLost) != 0 ||
                        ((event->mask & kNameChanged) != 0 && event->len > 0 && IsWatched(event->wd, event->name));
      lost = lost || ends;
      any = any || ends || IsOwnFolder(event->wd);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  if (lost) Stop();
  return any;
}

// A watched folder replaced by another under its name, as a link pointed elsewhere, leaves the old one watched.
bool FolderWatch::IsWatched(int watch, const char* name) const {
  const auto in = std::ranges::find(watches, watch);
  if (in == watches.end()) return false;
  const auto folders = std::span(watched).first(folderCount);
  return std::ranges::find(folders, watched[in - watches.begin()] / name) != folders.end();
}

bool FolderWatch::IsOwnFolder(int watch) const {
  const auto in = std::ranges::find(watches, watch);
  return in != watches.end() && static_cast<size_t>(in - watches.begin()) < folderCount;
}

}  // namespace plosk::backend
