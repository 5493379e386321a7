#include "editor/server_level_tables.hpp"

#include "playerdata/records/table_records.hpp"

namespace plosk {

LevelRows ServerTableRows(const ResPacketTableText& answer, std::string_view table) {
  const auto found = answer.Rows(table);
  return found ? NumberedLevelRows(*found) : SplitLevelRows(answer.Member(table).value_or(answer.originalJson), table);
}

void ListServerLevels(const std::shared_ptr<const ServerLevelTables>& tables, const LevelRows& levels,
                      const LevelRows& boards) {
  // A level whose rows do not read is refused as it is opened; the server has no other copy to fall back on, so the
  // tables are asked for again only to split the same texts once more. The first time they take the rows as they are.
  const auto firstRows = std::make_shared<std::optional<MapData::UnreadLevels>>(JoinLevelRows(levels, boards, tables));
  MapData::ReceiveUnreadTables([tables, firstRows](bool, bool) {
    if (auto rows = std::exchange(*firstRows, std::nullopt)) return std::move(*rows);
    return JoinLevelRows(SplitLevelRows(tables->levels.originalJson, kLevelTable.name),
                         SplitLevelRows(tables->boards.originalJson, kMapTable.name), tables);
  });
}

}  // namespace plosk
