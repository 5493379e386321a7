#include "board/records/design_rules.hpp"
#include "board/records/map_data.hpp"
#include "engine/core/log.hpp"

namespace plosk {
namespace {

const PacketGameLevelData* FindLevel(int gid) {
  const auto found = MapData::dicServerGameData.find(gid);
  return found == MapData::dicServerGameData.end() ? nullptr : &found->second;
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
  if (dicServerGameData.empty()) {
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
    if (!FindLevel(gid)) throw LevelFormatError("gid not exist from server data");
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

void MapData::ReceiveServerGameData(std::span<const PacketGameLevelData> levels) {
  dicServerGameData.clear();
  int highest = 0;
  for (const PacketGameLevelData& level : levels) {
    dicServerGameData.try_emplace(level.gid, level);
    if (level.gid < kFirstSpecialLevel) highest = std::max(highest, level.gid);
  }
  MaxEpisode = GetEpsidoeNoByLevel(highest);
}

void MapData::ReceiveServerMapData(std::span<const PacketGameMapData> boards) {
  dicArrayServerMapData.clear();
  for (size_t i = 0; i < boards.size(); ++i) StoreBoard(boards[i], i);
}

void MapData::UpdateServerGameData(int gid, const PacketGameLevelData& record) {
  if (FindLevel(gid)) dicServerGameData[gid] = record;
}

void MapData::UpdateServerMapData(int gid, std::span<const PacketGameMapData> boards) {
  dicArrayServerMapData.erase(gid);
  for (size_t i = 0; i < boards.size(); ++i) {
    if (boards[i].gid == gid) StoreBoard(boards[i], i);
  }
}

void MapData::AddNewServerData(int newGid, const MapData& level) {
  dicServerGameData[newGid] = level.ToRecord();
  dicServerGameData[newGid].gid = newGid;
  dicArrayServerMapData[newGid] = {level.listBoardData.at(0).ToRecord(newGid, 1, level.target)};
}

MapData MapData::CopyAndPasteGameData(int toGid, int fromGid) {
  const PacketGameLevelData* saved = FindLevel(toGid);
  MapData level(fromGid);
  level.gid = toGid;
  level.isNewLevel = !saved;
  level.receivedServerMapCount = saved ? saved->map_count : 0;
  for (int i = 0; i < level.SubMapCount(); ++i) level.listBoardData[i].isNewMap = i >= level.receivedServerMapCount;
  return level;
}

}  // namespace plosk
