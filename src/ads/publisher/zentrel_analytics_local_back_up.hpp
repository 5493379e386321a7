#pragma once

#include <deque>

#include "engine/core/files.hpp"
#include "engine/core/json.hpp"

namespace plosk {

// A queued event: its running number, and the body of its request.
struct AppEventSend {
  int Index = 0;
  Json EventData;
};

// The copy on disk of the events that have not been delivered yet.
class ZentrelAnalyticsLocalBackUp {
 public:
  explicit ZentrelAnalyticsLocalBackUp(const Path& folder) : restoreFilePath(folder / "AppEventRestore.json") {}

  void SaveRestoreFile(const std::deque<AppEventSend>& queue) const;
  // A file that does not parse is logged and replaced by an empty queue.
  std::deque<AppEventSend> LoadRestoreData() const;

 private:
  Path restoreFilePath;
};

}  // namespace plosk
