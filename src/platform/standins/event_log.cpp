#include "platform/standins/event_log.hpp"

#include "engine/engine.hpp"
#include "platform/platform.hpp"

namespace plosk {

EventLog::EventLog() {
  const Path& folder = Engine::Current().DataFolder();
  if (!folder.empty()) file.open(folder / "events.jsonl");
}

void EventLog::Record(std::string_view service, std::string_view event, const Json& details) {
  Json entry{{"service", service}, {"event", event}};
  entry.update(details);
  // Flushed at once, so that a crash keeps what was seen.
  Platform::Get<EventLog>().file << entry.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
  onRecorded.Emit(entry);
}

}  // namespace plosk
