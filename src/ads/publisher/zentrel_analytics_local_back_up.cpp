/*
 * Writes the whole queue of undelivered events to a JSON file and reads it back in the same order.
 */
#include "ads/publisher/zentrel_analytics_local_back_up.hpp"

#include "engine/core/log.hpp"
#include "engine/core/parse_json.hpp"
#include "playerdata/records/record.hpp"

namespace plosk {

void ZentrelAnalyticsLocalBackUp::SaveRestoreFile(const std::deque<AppEventSend>& queue) const {
  Json list = Json::array();
  for (const auto& [index, data] : queue) {
    // EventParam repeats the params already inside EventData; loading reads only the other two
    // keys.
    list.push_back({{"Index", index}, {"EventData", data}, {"EventParam", data.value("params", Json())}});
  }
  WriteFile(restoreFilePath, JsonText(list));
}

std::deque<AppEventSend> ZentrelAnalyticsLocalBackUp::LoadRestoreData() const {
  const std::string text = ReadFile(restoreFilePath).value_or("");
  if (text.empty()) return {};
  const Json list = ParseJson(text, /*allowExceptions=*/false);
  if (!list.is_array()) {
    LogError("{} is damaged; its events are lost", restoreFilePath.filename().string());
    // Replacing the damaged file keeps the next start from reporting it again.
    SaveRestoreFile({});
    return {};
  }
  std::deque<AppEventSend> queue;
  // Each entry is a mutable copy, because operator[] then adds a null for a missing key, which
  // fails the type checks below.
  for (Json entry : list) {
    if (entry.is_object() && entry["Index"].is_number_integer() && entry["EventData"].is_object()) {
      queue.push_back({entry["Index"].get<int>(), entry["EventData"]});
    } else {
      LogWarning("Remove Null Data");
    }
  }
  return queue;
}

}  // namespace plosk
