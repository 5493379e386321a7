// The designers' block search: which levels use a kind of piece, blocker or mark, which is the editor's way to find
// the levels that a change of that kind would touch.

#include <fmt/format.h>

#include "backend/endpoints/endpoints.hpp"
#include "backend/level_search.hpp"
#include "board/records/text/level_text.hpp"
#include "playerdata/records/table_sources.hpp"

namespace plosk::backend {
namespace {

constexpr const char* kPage = R"(<!doctype html>
<meta charset="utf-8">
<title>{0} in {1}</title>
<style>body {{ font-family: sans-serif; }} td, th {{ padding: 2px 12px; text-align: left; }}</style>
<h1>{0} in {1}</h1>
<p>{2}
{3}
)";

std::string EscapeHtml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '&': escaped += "&amp;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::string Table(const std::vector<LevelUse>& uses, std::string_view counted) {
  if (uses.empty()) return "";
  std::string rows = fmt::format("<table>\n<tr><th>level</th><th>goal</th><th>{}</th></tr>\n", counted);
  for (const LevelUse& use : uses) {
    rows += fmt::format("<tr><td>{}</td><td>{}</td><td>{}</td></tr>\n", use.gid, NameOf(use.goal), use.count);
  }
  return rows + "</table>";
}

Answer Search(const TableSources& sources, const Request& request) {
  const std::optional<SearchType> type = SearchTypeNamed(request.Text("searchType"));
  if (!type) throw BadRequest("searchType is not collect, obs or drop");
  const std::string& kind = request.Text("blockType");
  if (kind.empty()) throw BadRequest("blockType is empty");

  const std::vector<int> levels = sources.LevelNumbers();
  std::vector<LevelUse> uses;
  for (const int gid : levels) {
    std::optional<LevelFile> level;
    try {
      level = sources.ReadLevel(gid);
    } catch (const std::runtime_error&) {
      continue;  // The packer names a damaged or unreadable file, with its path; the search only looks past it.
    }
    const int count = level ? CountUses(*level, *type, kind) : 0;
    if (count > 0) uses.push_back({gid, static_cast<GoalTarget>(level->level.game_mode), count});
  }
  const SearchTypeWords words = WordsOf(*type);
  const std::string summary =
      uses.empty() ? "No level has it." : fmt::format("{} of {} levels have it.", uses.size(), levels.size());
  return {fmt::format(kPage, EscapeHtml(kind), words.where, summary, Table(uses, words.counted)), "text/html"};
}

}  // namespace

void AddSearchEndpoints(Routes& routes) {
  const TableSources sources(routes.content);
  routes.Add("GET", "/Publish/TumbleVale/MapToolSearcher/blockTypeSearch.php",
             [sources](const Request& request) { return Search(sources, request); });
}

}  // namespace plosk::backend
