#pragma once

#include <memory>
#include <string_view>

#include "board/records/level_rows.hpp"
#include "playerdata/records/answer_records.hpp"

namespace plosk {

// The whole level and board tables that the editor asks the server for as it starts, kept as they came.
struct ServerLevelTables {
  ResPacketTableText levels, boards;
};

// The rows of one of them. Throws RecordError for an answer that does not split into rows that each name their level.
LevelRows ServerTableRows(const ResPacketTableText& answer, std::string_view table);

// Lists the levels of both, which are read as each is opened. `levels` and `boards` are rows of `tables`.
void ListServerLevels(const std::shared_ptr<const ServerLevelTables>& tables, const LevelRows& levels,
                      const LevelRows& boards);

}  // namespace plosk
