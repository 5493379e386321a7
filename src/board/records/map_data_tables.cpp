#include <algorithm>

#include "board/records/design_rules.hpp"
#include "board/records/map_data.hpp"
#include "engine/core/log.hpp"
#include "playerdata/records/record.hpp"

namespace plosk {
namespace {

// Tables from table files: how to read them, whether they are still to be read, which file was found damaged, and
// the levels listed there but not read yet.
MapData::TableReader tableReader;
bool tablesPending = false;
bool levelsDamaged = false, boardsDamaged = false;
MapData::UnreadLevels unreadLevels;

MapData::UnreadLevels::iterator FindUnread(int gid) {
  const auto found = std::ranges::lower_bound(unreadLevels, gid, {}, &MapData::UnreadLevel::gid);
  return found != unreadLevels.end() && found->gid == gid ? found : unreadLevels.end();
}

void ForgetUnread(int gid) {
  if (const auto found = FindUnread(gid); found != unreadLevels.end()) unreadLevels.erase(found);
}

void ReadTables() {
  MapData::dicServerGameData.clear();
  MapData::dicArrayServerMapData.clear();
  unreadLevels = tableReader(levelsDamaged, boardsDamaged);
  const auto special =
      std::ranges::lower_bound(unreadLevels, MapData::kFirstSpecialLevel, {}, &MapData::UnreadLevel::gid);
  MapData::MaxEpisode = MapData::GetEpsidoeNoByLevel(special == unreadLevels.begin() ? 0 : std::prev(special)->gid);
}

void ReadPendingTables() {
  if (std::exchange(tablesPending, false)) ReadTables();
}

void StoreBoard(const PacketGameMapData& board, size_t index);

// Throws RecordError, having marked the file that it comes from as damaged. A row is listed under the first level that
// it names and read as the last: one that names two would be stored as the other level's, which is read first, and a
// chain of such rows would nest those reads as deep as the table is long.
template <class Row>
Row ReadRow(std::string_view text, int gid, bool& damaged) {
  try {
    Row row = FromJsonText<Row>(text);
    if (row.gid != gid) throw RecordError(fmt::format("a row of level {} names level {}", gid, row.gid));
    return row;
  } catch (const RecordError&) {
    damaged = true;
    throw;
  }
}

// Moves the level from the unread ones into the tables. A row that does not read tells of a damaged file, and the
// tables are read again in place of it. Throws RecordError when even that does not help, and the level is then no
// longer listed.
void ReadLevel(int gid) {
  const auto found = FindUnread(gid);
  if (found == unreadLevels.end()) return;
  const MapData::UnreadLevel unread = std::move(*found);
  unreadLevels.erase(found);
  const bool damagedBefore = levelsDamaged || boardsDamaged;
  try {
    const auto record = ReadRow<PacketGameLevelData>(unread.record, gid, levelsDamaged);
    std::vector<PacketGameMapData> boards;
    for (const std::string_view board : unread.boards)
      boards.push_back(ReadRow<PacketGameMapData>(board, gid, boardsDamaged));
    MapData::dicServerGameData[gid] = record;
    for (size_t i = 0; i < boards.size(); ++i) StoreBoard(boards[i], i);
  } catch (const RecordError& error) {
    if (damagedBefore || !tableReader) throw;
    LogWarning("the {} file is damaged at level {} : {}", levelsDamaged ? "level table's" : "board table's", gid,
               error.what());
    ReadTables();
    ReadLevel(gid);
  }
}

// Throws LevelFormatError when the level is not listed, or its rows do not read. The record is good only until another
// level is read: a damaged row found then reads the tables afresh, letting go of every level read before.
const PacketGameLevelData& ListedLevel(int gid) {
  ReadPendingTables();
  try {
    ReadLevel(gid);
  } catch (const RecordError& error) {
    throw LevelFormatError(fmt::format("its rows do not read: {}", error.what()));
  }
  const auto found = MapData::dicServerGameData.find(gid);
  if (found == MapData::dicServerGameData.end()) throw LevelFormatError("gid not exist from server data");
  return found->second;
}

const PacketGameLevelData* FindLevel(int gid) {
  try {
    return &ListedLevel(gid);
  } catch (const LevelFormatError&) {
    return nullptr;
  }
}

std::vector<PacketGameMapData> StoredBoards(int gid) {
  std::vector<PacketGameMapData> boards;
  if (const auto slots = MapData::dicArrayServerMapData.find(gid); slots != MapData::dicArrayServerMapData.end()) {
    for (const auto& slot : slots->second) {
      if (slot) boards.push_back(*slot);
    }
  }
  return boards;
}

// `index` is the board's place in its list, for the warning.
void StoreBoard(const PacketGameMapData& board, size_t index) {
  const PacketGameLevelData* level = FindLevel(board.gid);
  if (!level) return;
  auto& slots = MapData::dicArrayServerMapData[board.gid];
  slots.resize(std::clamp(level->map_count, 0, MapData::kMaxBoards));
  if (board.mid < 1 || board.mid > std::ssize(slots)) return LogWarning("map data error : {}, {}", board.gid, index);
  slots[board.mid - 1] = board;
}

}  // namespace

MapData::MapData(int newGid) {
  if (LevelCount() == 0) {
    isNewLevel = listBoardData.front().isNewMap = true;
    return;
  }
  const PacketGameLevelData* record = FindLevel(newGid);
  if (!record) {
    LogError("{} : gid not exist from server data", newGid);
    return;
  }
  const std::vector<PacketGameMapData> boards = StoredBoards(newGid);
  if (boards.empty()) throw MissingBoardsError("it has no board");
  *this = MapData(*record, boards);
}

std::shared_ptr<MapData> MapData::LoadForPlay(int gid) {
  try {
    ListedLevel(gid);
    auto level = std::make_shared<MapData>(gid);
    CheckPlayRules(*level);
    return level;
  } catch (const LevelFormatError& error) {
    LogError("level {} cannot be played: {}", gid, error.what());
    return nullptr;
  }
}

GoalTarget MapData::GetGoalTarget(int level) {
  const PacketGameLevelData* record = FindLevel(level);
  return record ? static_cast<GoalTarget>(record->game_mode) : GoalTarget::Score;
}

bool MapData::IsHardLevel(int level) {
  const PacketGameLevelData* record = FindLevel(level);
  return record && (record->res_level == 1 || record->res_level == 3);
}

int MapData::LevelCount() {
  ReadPendingTables();
  return static_cast<int>(dicServerGameData.size() + unreadLevels.size());
}

bool MapData::IsListed(int gid) {
  ReadPendingTables();
  return dicServerGameData.contains(gid) || FindUnread(gid) != unreadLevels.end();
}

void MapData::ReceiveUnreadTables(TableReader read) {
  tableReader = std::move(read);
  tablesPending = true;
  levelsDamaged = boardsDamaged = false;
  unreadLevels.clear();
  dicServerGameData.clear();
  dicArrayServerMapData.clear();
}

void MapData::ReceiveServerGameData(std::span<const PacketGameLevelData> levels) {
  tableReader = nullptr;
  tablesPending = false;
  unreadLevels.clear();
  dicServerGameData.clear();
  int highest = 0;
  for (const PacketGameLevelData& level : levels) {
    dicServerGameData.try_emplace(level.gid, level);
    if (level.gid < kFirstSpecialLevel) highest = std::max(highest, level.gid);
  }
  MaxEpisode = GetEpsidoeNoByLevel(highest);
}

void MapData::ReceiveServerMapData(std::span<const PacketGameMapData> boards) {
  ReadPendingTables();
  const auto dropFileBoards = [] {
    for (MapData::UnreadLevel& level : unreadLevels) level.boards.clear();
  };
  // A level read here may find its file damaged and read the tables afresh, which would let go of the boards stored
  // before it: the levels are all read before any board is.
  dropFileBoards();
  for (const PacketGameMapData& board : boards) FindLevel(board.gid);
  dropFileBoards();
  dicArrayServerMapData.clear();
  for (size_t i = 0; i < boards.size(); ++i) StoreBoard(boards[i], i);
}

void MapData::UpdateServerGameData(int gid, const PacketGameLevelData& record) {
  if (FindLevel(gid)) dicServerGameData[gid] = record;
}

void MapData::ListLevel(const PacketGameLevelData& record, std::span<const PacketGameMapData> boards) {
  ReadPendingTables();
  ForgetUnread(record.gid);
  dicServerGameData[record.gid] = record;
  dicArrayServerMapData[record.gid].assign(boards.begin(), boards.end());
}

void MapData::UpdateServerMapData(int gid, std::span<const PacketGameMapData> boards) {
  FindLevel(gid);
  dicArrayServerMapData.erase(gid);
  for (size_t i = 0; i < boards.size(); ++i) {
    if (boards[i].gid == gid) StoreBoard(boards[i], i);
  }
}

void MapData::AddNewServerData(int newGid, const MapData& level) {
  ReadPendingTables();
  ForgetUnread(newGid);
  dicServerGameData[newGid] = level.ToRecord();
  dicServerGameData[newGid].gid = newGid;
  dicArrayServerMapData[newGid] = {level.listBoardData.at(0).ToRecord(newGid, 1, level.target)};
}

MapData MapData::CopyAndPasteGameData(int toGid, int fromGid) {
  MapData level(fromGid);
  const PacketGameLevelData* saved = FindLevel(toGid);
  level.gid = toGid;
  level.isNewLevel = !saved;
  level.receivedServerMapCount = saved ? saved->map_count : 0;
  for (int i = 0; i < level.SubMapCount(); ++i) level.listBoardData[i].isNewMap = i >= level.receivedServerMapCount;
  return level;
}

}  // namespace plosk
