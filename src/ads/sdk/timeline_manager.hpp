#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_time.hpp"

namespace plosk {

// Named stopwatches, for finding out what takes long. Times are milliseconds since this was made, and -1 for an
// unknown id.
class TimelineManager {
 public:
  using Tags = std::vector<std::string>;

  // Starts it afresh if it exists.
  void StartTimeline(const std::string& id, Tags tags = {});
  void EndTimeline(const std::string& id);
  // For good.
  void DisableTimeline() { disabled = true; }
  bool IsDisabled() const { return disabled; }
  void Clear() { timelines.clear(); }

  bool DoesExist(const std::string& id) const { return Find(id) != nullptr; }
  bool IsRunning(const std::string& id) const { return Find(id) && Find(id)->isRunning; }
  int GetStartTime(const std::string& id) const { return Find(id) ? Find(id)->startTime : -1; }
  int GetEndTime(const std::string& id) const { return Find(id) ? Find(id)->endTime : -1; }
  int GetElapsedTime(const std::string& id) const { return Find(id) ? GetEndTime(id) - GetStartTime(id) : -1; }

  // Ends it if it is still running.
  void PrintTimeline(const std::string& id);
  // Those that carry all of the tags, in the order they were started.
  void PrintTimelineByTags(const Tags& tags) const;
  void PrintAllTimeline() const;

 private:
  struct Timeline {
    std::string ToString() const;

    std::string id;
    Tags tags;
    int startTime = 0;
    int endTime = 0;
    bool isRunning = true;
  };

  int Now() const { return static_cast<int>(std::lround((Time().unscaledNow - origin) * 1000)); }
  const Timeline* Find(const std::string& id) const;
  void End(const std::string& id);

  const double origin = Time().unscaledNow;
  std::vector<Timeline> timelines;
  bool disabled = false;
};

}  // namespace plosk
