/*
 * Collects the events that the event log announces, in order of arrival, so that tests can list
 * them by service or look them up by name.
 */
#pragma once

#include "platform/standins/event_log.hpp"

namespace plosk {

// Keeps what the stand-ins are told, across restarts.
class EventWatch : public Object {
 public:
  EventWatch() {
    // Nothing here empties the list; a test that wants a fresh count clears events itself.
    EventLog::onRecorded.Connect(*this, [this](const Json& event) { events.push_back(event); });
  }

  std::vector<std::string> NamesOf(std::string_view service) const {
    std::vector<std::string> names;
    for (const Json& event : events) {
      if (event["service"] == service) names.push_back(event["event"]);
    }
    return names;
  }

  int Count(std::string_view name) const {
    return static_cast<int>(std::ranges::count_if(events, [&](const Json& event) { return event["event"] == name; }));
  }

  // Null when there has been none.
  Json Last(std::string_view name) const {
    // Searching from the back finds the latest event of that name.
    const auto found =
        std::find_if(events.rbegin(), events.rend(), [&](const Json& event) { return event["event"] == name; });
    return found != events.rend() ? *found : Json();
  }

  std::vector<Json> events;
};

}  // namespace plosk
