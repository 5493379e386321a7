// The version check and the table load.

#include <chrono>

#include "backend/endpoints/endpoints.hpp"
#include "engine/core/strings.hpp"
#include "playerdata/records/answer_records.hpp"
#include "playerdata/records/table_sources.hpp"

namespace plosk::backend {
namespace {

constexpr std::string_view kVersionsFile = "table_versions.json";

// Versions follow the clock, so that they still rise for a device after the state folder has been lost.
int VersionAfter(int previous) {
  using namespace std::chrono;
  const auto elapsed = duration_cast<seconds>(system_clock::now() - sys_days(2025y / January / 1));
  return std::max(previous + 1, static_cast<int>(elapsed.count()));
}

Json TableVersions(const Routes& routes) {
  Json known = routes.LoadState(kVersionsFile);
  ResPacketCheckTableVersion answer;
  for (const ServerTable& table : kServerTables) {
    const std::string name(table.name);
    const size_t digest = std::hash<std::string>{}(JsonText(TableSources(routes.content).Rows(table)));
    Json entry = known.value(name, Json::object());
    if (entry["digest"] != digest) {
      known[name] = entry = {{"digest", digest}, {"version", VersionAfter(entry.value("version", 0))}};
      routes.SaveState(kVersionsFile, known);
    }
    answer.m_DATA_VERSION.push_back({static_cast<int>(answer.m_DATA_VERSION.size()) + 1, name, entry["version"]});
  }
  return ToJson(answer);
}

Json Tables(const Routes& routes, const std::string& quotedNames) {
  Json answer = Json::object();
  for (const std::string& name : Split(ReplaceAll(quotedNames, "\"", ""), ',')) {
    const auto* table = std::ranges::find(kServerTables, name, &ServerTable::name);
    if (table == kServerTables.end()) throw BadRequest("no such table: " + name);
    answer[std::string(table->answerMember)] = TableSources(routes.content).Rows(*table);
  }
  return answer;
}

}  // namespace

void AddTableEndpoints(Routes& routes) {
  routes.AddCommand("game_data", [&routes](const Request& request) {
    return request.Int("patch") == 1 ? TableVersions(routes) : Tables(routes, request.Text("data_info"));
  });
}

}  // namespace plosk::backend
