// The level editor's loads and saves, straight from and to the level files.

#include "backend/endpoints/endpoints.hpp"
#include "board/records/design_rules.hpp"
#include "board/records/map_data.hpp"
#include "playerdata/records/request_records.hpp"
#include "playerdata/records/table_sources.hpp"

namespace plosk::backend {
namespace {

// A level asked for by its number is read alone, however many levels there are.
void Load(Routes& routes, const TableSources& sources, const ServerTable& table, const Request& request,
          AnswerBody& answer) {
  const std::optional<int> gid = request.As<ReqPacketLoadGameData>().gid;
  if (!gid) return AppendMember(answer, table.name, routes.tables.RowsText(table));
  Json rows = Json::array();
  for (Json& row : sources.OneLevelRows(table, *gid)) {
    if (row["gid"] == *gid) rows.push_back(std::move(row));
  }
  AppendMember(answer, table.name, JsonText(rows));
}

// The record is saved first and the boards after it, one at a time, so the rules of design are held to once the last
// board is in. A level that has no goal yet is a draft, such as those of a new episode.
bool IsComplete(const LevelFile& level) {
  return std::ssize(level.boards) == level.level.map_count &&
         static_cast<GoalTarget>(level.level.game_mode) != GoalTarget::NotAssign;
}

// A hand-written file is left as it is unless the level itself has changed.
void Store(const TableSources& sources, const std::optional<LevelFile>& before, const LevelFile& after,
           bool checkDesign = false) {
  try {
    const MapData readable(after.level, after.boards);
    if (checkDesign && IsComplete(after)) CheckDesignRules(readable);
    if (!before || !before->MeansTheSameAs(after)) sources.WriteLevel(after);
  } catch (const LevelFormatError& error) {
    throw BadRequest(error.what());
  }
}

Json Saved(int number) { return {{"mid", std::to_string(number)}}; }

Json SaveLevel(const TableSources& sources, const Request& request) {
  const int gid = request.Int("gid");
  const int boardCount = request.Int("map_count");
  if (gid < 1) throw BadRequest("gid is out of range");
  if (boardCount < 1 || boardCount > MapData::kMaxBoards) throw BadRequest("map_count is out of range");
  if (request.Int("move_count") < 0) throw BadRequest("move_count is out of range");

  const std::optional<LevelFile> before = sources.ReadLevel(gid);
  LevelFile after{request.As<PacketGameLevelData>()};
  if (before) {
    after.level.arrival_time = before->level.arrival_time;
    after.boards = before->boards;
  }
  Store(sources, before, after);
  return Saved(gid);
}

// Returns the number that the board was given.
int PutBoard(std::vector<PacketGameMapData>& boards, const Request& request) {
  auto board = request.As<PacketGameMapData>();
  const int next = static_cast<int>(boards.size()) + 1;
  if (request.Int("mid") == 0) board.mid = next;
  if (board.mid < 1 || board.mid > std::min(next, MapData::kMaxBoards)) throw BadRequest("mid is out of range");
  if (board.mid == next) boards.emplace_back();
  boards[board.mid - 1] = board;
  return board.mid;
}

Json SaveBoard(const TableSources& sources, const Request& request) {
  const std::optional<LevelFile> before = sources.ReadLevel(request.Int("gid"));
  if (!before) throw BadRequest("no such level");
  LevelFile after = *before;
  const bool clearing = request.fields.contains("del") && request.Int("del") == 1;
  if (clearing) after.boards.clear();
  const int mid = clearing ? request.Int("mid") : PutBoard(after.boards, request);
  Store(sources, before, after, /*checkDesign=*/!clearing);
  return Saved(mid);
}

}  // namespace

void AddEditorEndpoints(Routes& routes) {
  const TableSources sources(routes.content);
  routes.AddTextCommand("load_game", std::bind_front(Load, std::ref(routes), sources, kLevelTable));
  routes.AddTextCommand("load_map", std::bind_front(Load, std::ref(routes), sources, kMapTable));
  routes.AddCommand("save_game", std::bind_front(SaveLevel, sources));
  routes.AddCommand("save_map", std::bind_front(SaveBoard, sources));
}

}  // namespace plosk::backend
