#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/records/map_data.hpp"
#include "engine/core/json_rows.hpp"

namespace plosk {

// The rows of a level or board table, each with the number of its level, not read yet: parts of the table's text.
using LevelRows = std::vector<std::pair<int, std::string_view>>;

// From the text of a table, an array of rows or an object that holds one under the table's name, as {"game": [...]}.
// Throws RecordError for a text that does not split into rows that each name their level.
LevelRows SplitLevelRows(std::string_view text, std::string_view tableName);
// The same from rows already found. Throws RecordError for a row that names no level.
LevelRows NumberedLevelRows(const std::vector<JsonRow>& rows);
// Of two records of one level the first counts, as when a table is applied, and boards go only with a listed level.
// `texts` keeps the texts that the rows are parts of.
MapData::UnreadLevels JoinLevelRows(const LevelRows& levels, const LevelRows& boards,
                                    const std::shared_ptr<const void>& texts);

}  // namespace plosk
