/*
 * Converts a level between its table rows and the MapData used for play and editing, and manages
 * its list of boards. The constructor sets the goal first, because it decides which options
 * ReadOption takes from the text; GetParamJsonFormat writes them under the same conditions, so the
 * two have to change together. Board access goes through an index that is checked on each use.
 */
#include "board/records/map_data.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/strings.hpp"

namespace plosk {
namespace {

using namespace level_text;

// The value of "Key:value" when the item has that key.
std::optional<std::string_view> OptionValue(std::string_view item, std::string_view key) {
  if (!item.starts_with(key)) return std::nullopt;
  // The extra 1 skips the colon: "KeepShow:3" gives "3". Only the beginning is compared, so a new
  // key must not start with an existing one.
  return After(item, key.size() + 1);
}

void ReadWeights(std::string_view text, std::span<int> weights) {
  const std::vector<std::string> parts = Split(text, '/');
  // Surplus parts are ignored and missing ones keep their weight: "50/20" read over 33/33/34
  // leaves 50/20/34.
  for (size_t i = 0; i < std::min(parts.size(), weights.size()); ++i) weights[i] = Weight(parts[i]);
}

}  // namespace

std::string MapDataCollectBlock::GetJsonFormat() const {
  return blockType.empty() || count <= 0 ? "" : fmt::format("{}:{}", blockType, count);
}

MapData::MapData(const PacketGameLevelData& record, std::span<const PacketGameMapData> boards)
    : gid(record.gid),
      target(static_cast<GoalTarget>(record.game_mode)),
      moveCount(record.move_count),
      orgMoveCount(record.move_count),
      scorePoint{record.star_point_1, record.star_point_2, record.star_point_3},
      bonusOpenConditionLevel(record.res_level),
      bonusOpenConditionStarCount(record.res_star),
      listBoardData(boards.begin(), boards.end()),
      receivedServerMapCount(record.map_count) {
  // The cast accepts any number, so the lookup of a name is what detects an unknown goal.
  if (NameOf(target).empty()) Reject("an unknown goal", std::to_string(record.game_mode));
  ReadCollectGoals(record.collect_data);
  for (const std::string& item : Split(record.map_mode, ',')) ReadOption(item);
}

void MapData::ReadCollectGoals(std::string_view text) {
  const std::vector<std::string> items = Split(text, ',');
  for (size_t i = 0; i < items.size(); ++i) {
    const std::vector<std::string> parts = Split(items[i], ':');
    // A malformed item is skipped but still uses up its place: in "N3:20,bad,O4:5" the goals land
    // in entries 0 and 2.
    if (parts.size() != 2) continue;
    if (i < collectBlocks.size()) {
      collectBlocks[i] = {parts[0], LenientInt(parts[1])};
    } else {
      LogWarning("level {} has more than {} collect goals: skipping {}", gid, MaxCollect, items[i]);
    }
  }
}

void MapData::ReadOption(std::string_view item) {
  // This option applies to every goal; the others are read only for the goal they belong to, and
  // an unknown key is ignored.
  if (auto value = OptionValue(item, "ReducingMoveCount")) reducingMoveCount = LenientInt(*value);
  if (BringsObjectsDown(target)) {
    if (auto value = OptionValue(item, "KeepShow")) keepShowBringDownObjectCount = LenientInt(*value);
    if (auto value = OptionValue(item, "Prob")) ReadWeights(*value, dropBringDownProb);
  } else if (target == GoalTarget::RescueVS) {
    if (auto value = OptionValue(item, "ThrowProb")) ReadWeights(*value, bossThrowObsProbs);
  } else if (target == GoalTarget::Digging) {
    if (auto value = OptionValue(item, "Direction")) diggingScrollDirection = LenientInt(*value);
  }
}

void MapData::CheckPlayable() const {
  if (target == GoalTarget::NotAssign) throw LevelFormatError("it has no goal");
  if (listBoardData.empty()) throw MissingBoardsError("it has no board");
  // Checks every board up front, whereas InitForGamePlay checks only the board it is called on.
  for (const MapBoardData& board : listBoardData) {
    if (board.GetChipCount() == 0) Reject("no colour has a weight", board.GetDropBlockProbJsonFormat());
  }
}

// The reference points into the vector, so adding or removing a board can invalidate it. A bad
// index is not corrected, and each further call warns again.
MapBoardData& MapData::CurrentMapBoardData() {
  if (currentBoardDataIndex >= 0 && currentBoardDataIndex < SubMapCount()) return listBoardData[currentBoardDataIndex];
  LogWarning("currentBoardDataIndex index error : count = {}, index = {}", SubMapCount(), currentBoardDataIndex);
  if (listBoardData.empty()) AddNewSubMap();
  return listBoardData.front();
}

void MapData::AddNewSubMap() { listBoardData.emplace_back().isNewMap = true; }

void MapData::RemoveSubMap(int subMapIndex) {
  if (SubMapCount() <= 1 || subMapIndex < 0 || subMapIndex >= SubMapCount()) return;
  listBoardData.erase(listBoardData.begin() + subMapIndex);
  // Later boards have moved down by one, so both indexes return to the start.
  currentBoardDataIndex = currentLineDataIndex = 0;
}

void MapData::SetCurrentOneMap() {
  // The braces copy the board into a temporary list before the vector is overwritten, so the
  // reference into that same vector stays valid long enough.
  listBoardData = {CurrentMapBoardData()};
  currentBoardDataIndex = 0;
}

// Takes the defaults from a fresh level. Fields not assigned here, such as the number, the digging
// direction and the throw weights, keep their values.
void MapData::Reset() {
  const MapData empty;
  moveCount = orgMoveCount = empty.moveCount;
  reducingMoveCount = empty.reducingMoveCount;
  target = empty.target;
  scorePoint = empty.scorePoint;
  dropBringDownProb = empty.dropBringDownProb;
  collectBlocks = empty.collectBlocks;
  listBoardData = empty.listBoardData;
  currentBoardDataIndex = currentLineDataIndex = 0;
}

void MapData::MapToolReset() {
  collectBlocks[0] = {GetBlockJsonFormat(IBlockType::Crunky_HP1), 555};
  // Moving areas count up as rising y, so this is the top row, with a drop list for each column.
  for (int x = 0; x < MaxWidth; ++x) CurrentMapBoardData().AddGeneratorDropList({x, MaxHeight - 1});
}

int MapData::GetRescueGingerManCount() const {
  // Finds the first entry with this token; a second one would not be added to the count.
  const auto* goal = std::ranges::find(collectBlocks, "RB", &MapDataCollectBlock::blockType);
  return goal == collectBlocks.end() ? 0 : goal->count;
}

int MapData::GetRandomBringDown() const { return dropRandomBringDown.empty() ? 0 : Random().Pick(dropRandomBringDown); }

PacketGameLevelData MapData::ToRecord() const {
  return {.collect_data = GetCollectJsonFormat(),
          .game_mode = ToInt(target),
          .gid = gid,
          .map_count = SubMapCount(),
          .map_mode = GetParamJsonFormat(),
          .move_count = moveCount,
          .res_level = bonusOpenConditionLevel,
          .res_star = bonusOpenConditionStarCount,
          .star_point_1 = scorePoint[0],
          .star_point_2 = scorePoint[1],
          .star_point_3 = scorePoint[2]};
}

std::vector<PacketGameMapData> MapData::ToBoardRecords() const {
  std::vector<PacketGameMapData> records;
  // Boards are numbered from 1 in the rows, in list order.
  for (int i = 0; i < SubMapCount(); ++i) records.push_back(listBoardData[i].ToRecord(gid, i + 1, target));
  return records;
}

std::string MapData::GetCollectJsonFormat() const {
  std::vector<std::string> goals;
  for (const MapDataCollectBlock& goal : collectBlocks) goals.push_back(goal.GetJsonFormat());
  // Unused entries vanish from the text, so goals in entries 0 and 2 come back in 0 and 1.
  std::erase(goals, "");
  return fmt::to_string(fmt::join(goals, ","));
}

std::string MapData::GetParamJsonFormat() const {
  // The comma stays even when nothing follows; the empty item it may leave matches no key in
  // ReadOption. A full text looks like "ReducingMoveCount:5,KeepShow:3,Prob:33/33/34", with
  // slashes between weights because commas separate options.
  std::string text = reducingMoveCount > 0 ? fmt::format("ReducingMoveCount:{},", reducingMoveCount) : "";
  if (BringsObjectsDown(target)) {
    text += fmt::format("KeepShow:{},Prob:{}", keepShowBringDownObjectCount, fmt::join(dropBringDownProb, "/"));
  } else if (target == GoalTarget::RescueVS) {
    text += fmt::format("ThrowProb:{}", fmt::join(bossThrowObsProbs, "/"));
  } else if (target == GoalTarget::Digging) {
    text += fmt::format("Direction:{}", diggingScrollDirection);
  }
  return text;
}

}  // namespace plosk
