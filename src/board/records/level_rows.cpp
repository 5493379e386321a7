#include "board/records/level_rows.hpp"

#include "engine/core/json_rows.hpp"
#include "engine/core/strings.hpp"
#include "playerdata/records/record.hpp"

namespace plosk {

LevelRows SplitLevelRows(std::string_view text, std::string_view tableName) {
  const std::optional<std::string_view> wrapped = JsonMemberText(text, tableName);
  const auto rows = JsonRowsWithMember(wrapped.value_or(text), "gid");
  if (!rows) throw RecordError("its rows do not end");
  return NumberedLevelRows(*rows);
}

LevelRows NumberedLevelRows(const std::vector<JsonRow>& rows) {
  LevelRows split;
  split.reserve(rows.size());
  for (const auto& [row, gid] : rows) {
    const std::optional<int> number = gid ? ParseInt(*gid) : std::nullopt;
    if (!number) throw RecordError(fmt::format("a row names no level : {:.40}", row));
    split.emplace_back(*number, row);
  }
  return split;
}

MapData::UnreadLevels JoinLevelRows(const LevelRows& levels, const LevelRows& boards,
                                    const std::shared_ptr<const void>& texts) {
  MapData::UnreadLevels joined;
  for (const auto& [gid, row] : levels) joined.try_emplace(gid, MapData::UnreadLevel{.record = row, .texts = texts});
  for (const auto& [gid, row] : boards) {
    if (const auto level = joined.find(gid); level != joined.end()) level->second.boards.push_back(row);
  }
  return joined;
}

}  // namespace plosk
