/*
 * Splits table texts into rows by level number and joins them into unread levels, sorted by number
 * and without duplicates. Rows are views into the text, so that text must outlive them.
 */
#include "board/records/level_rows.hpp"

#include <algorithm>

#include "engine/core/json_rows.hpp"
#include "engine/core/strings.hpp"
#include "playerdata/records/record.hpp"

namespace plosk {

LevelRows SplitLevelRows(std::string_view text, std::string_view tableName) {
  // Without a member of that name, the whole text is taken as the array of rows.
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
  joined.reserve(levels.size());
  for (const auto& [gid, row] : levels) joined.push_back({.gid = gid, .record = row, .texts = texts});
  // Stable, so that of two records of one level the first stays first and is kept.
  if (!std::ranges::is_sorted(joined, {}, &MapData::UnreadLevel::gid))
    std::ranges::stable_sort(joined, {}, &MapData::UnreadLevel::gid);
  // Removes only neighbours, so it relies on the sort above. Levels 7, 3, 7 become 3 and the first
  // 7.
  joined.erase(std::ranges::unique(joined, {}, &MapData::UnreadLevel::gid).begin(), joined.end());
  for (const auto& [gid, row] : boards) {
    // The search needs the sorted order and may land on the next higher number, hence the test for
    // equality. Boards of one level keep their table order.
    const auto level = std::ranges::lower_bound(joined, gid, {}, &MapData::UnreadLevel::gid);
    if (level != joined.end() && level->gid == gid) level->boards.push_back(row);
  }
  return joined;
}

}  // namespace plosk
