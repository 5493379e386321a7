// The version check and the table load.

#include <chrono>

#include "backend/endpoints/endpoints.hpp"
#include "engine/core/strings.hpp"
#include "playerdata/records/answer_records.hpp"

namespace plosk::backend {
namespace {

constexpr std::string_view kVersionsFile = "table_versions.json";

// Versions follow the clock, so that they still rise for a device after the state folder has been lost.
int VersionAfter(int previous) {
  using namespace std::chrono;
  const auto elapsed = duration_cast<seconds>(system_clock::now() - sys_days(2025y / January / 1));
  // One day into 2025 a first change gives 86400, the seconds gone by; another change within that
  // second, or after the clock has been set back, gives 86401.
  return std::max(previous + 1, static_cast<int>(elapsed.count()));
}

Json TableVersions(Routes& routes) {
  Json known = routes.LoadState(kVersionsFile, Routes::OnDamage::SetAside);
  ResPacketCheckTableVersion answer;
  for (const ServerTable& table : kServerTables) {
    const std::string name(table.name);
    const size_t digest = routes.tables.Digest(table);
    // A table not yet in the file starts as an empty object, whose digest reads as null and so
    // differs from a real one.
    Json entry = known.value(name, Json::object());
    if (entry["digest"] != digest) {
      known[name] = entry = {{"digest", digest}, {"version", VersionAfter(entry.value("version", 0))}};
      // Saved before the answer goes out, so that no version is told that has not been kept.
      routes.SaveState(kVersionsFile, known);
    }
    answer.m_DATA_VERSION.push_back({static_cast<int>(answer.m_DATA_VERSION.size()) + 1, name, entry["version"]});
  }
  return ToJson(answer);
}

// A table asked for twice is sent once.
void AppendTables(Routes& routes, const std::string& quotedNames, AnswerBody& answer) {
  // All names are looked up before the first table is appended, so one unknown name refuses the
  // whole request; A,B,A appends A and B.
  std::vector<const ServerTable*> asked;
  for (const std::string& name : Split(ReplaceAll(quotedNames, "\"", ""), ',')) {
    const auto* table = std::ranges::find(kServerTables, name, &ServerTable::name);
    if (table == kServerTables.end()) throw BadRequest("no such table: " + name);
    if (std::ranges::find(asked, table) == asked.end()) asked.push_back(table);
  }
  for (const ServerTable* table : asked) AppendMember(answer, table->answerMember, routes.tables.RowsText(*table));
}

}  // namespace

void AddTableEndpoints(Routes& routes) {
  routes.AddTextCommand("game_data", [&routes](const Request& request, AnswerBody& answer) {
    // The field patch is needed in either case, data_info only when patch is not 1.
    if (request.Int("patch") == 1) return AppendMembers(answer, TableVersions(routes));
    AppendTables(routes, request.Text("data_info"), answer);
  });
}

}  // namespace plosk::backend
