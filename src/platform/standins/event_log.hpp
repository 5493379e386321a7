#pragma once

#include <fstream>

#include "engine/core/json.hpp"
#include "engine/scene.hpp"

namespace plosk {

// What the stand-ins were told, as one line of JSON each in "events.jsonl" of the data folder, begun afresh at each
// launch. Callers leave secrets out.
class EventLog : public Component {
 public:
  EventLog();
  static void Record(std::string_view service, std::string_view event, const Json& details = Json::object());

  static inline Signal<const Json&> onRecorded;

 private:
  std::ofstream file;
};

}  // namespace plosk
