/*
 * Keeps named stopwatches in a list, ordered by their latest start, and prints them to the log.
 * Starting a timeline stamps its start time, and ending it stamps the end time once. Disabling
 * stops StartTimeline and EndTimeline, but what was recorded can still be read and printed.
 */
#include "ads/sdk/timeline_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace plosk {

std::string TimelineManager::Timeline::ToString() const {
  return fmt::format("[{}]\nElapsedTime: {} secs\nStartTime: {}\nEndTime: {}", id, (endTime - startTime) / 1000.0,
                     startTime, endTime);
}

const TimelineManager::Timeline* TimelineManager::Find(const std::string& id) const {
  const auto found = std::ranges::find(timelines, id, &Timeline::id);
  // Points into the vector, so it holds only until the next start or Clear.
  return found != timelines.end() ? &*found : nullptr;
}

void TimelineManager::StartTimeline(const std::string& id, Tags tags) {
  if (disabled) return;
  // Removing the old entry first keeps ids unique and moves a restarted timeline to the end.
  std::erase_if(timelines, [&](const Timeline& timeline) { return timeline.id == id; });
  timelines.push_back({id, std::move(tags), Now()});
}

void TimelineManager::EndTimeline(const std::string& id) {
  if (!disabled) End(id);
}

void TimelineManager::End(const std::string& id) {
  const auto found = std::ranges::find(timelines, id, &Timeline::id);
  // The exchange lets only the first end set the time; a later one changes nothing.
  if (found != timelines.end() && std::exchange(found->isRunning, false)) found->endTime = Now();
}

void TimelineManager::PrintTimeline(const std::string& id) {
  // Calls End rather than EndTimeline, so it also stops a timeline after disabling.
  End(id);
  if (const Timeline* timeline = Find(id)) LogInfo("{}", timeline->ToString());
}

void TimelineManager::PrintTimelineByTags(const Tags& tags) const {
  std::string text;
  for (const Timeline& timeline : timelines) {
    const auto carries = [&](const std::string& tag) { return std::ranges::count(timeline.tags, tag) > 0; };
    // An empty tag list matches every timeline.
    if (std::ranges::all_of(tags, carries)) text += timeline.ToString() + "\n\n";
  }
  text.empty() ? LogError("Couldn't get proper timelines with the tags.") : LogInfo("{}", text);
}

void TimelineManager::PrintAllTimeline() const {
  std::string text;
  for (const Timeline& timeline : timelines) text += timeline.ToString() + "\n";
  LogInfo("{}", text);
}

}  // namespace plosk
