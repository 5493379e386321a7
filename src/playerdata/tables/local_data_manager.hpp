#pragma once

#include <string_view>

#include "board/records/map_data.hpp"
#include "playerdata/records/answer_records.hpp"

// The enciphered table files in the player's data folder. The built-in copy stands in for one that is missing or
// damaged.
namespace plosk::LocalDataManager {

// Fills in the table's member of `tables`; it stays empty when neither copy can be read.
void ReadTable(const ServerTable& table, ResPacketLoadGameTable& tables);
// The level and board tables, split into levels but not read, each from its table file or else from the built-in one.
// Stored tables in which a level has no board are refused whole for the built-in ones. A stored file that is damaged,
// or said to be, gives way to the built-in one and is asked for again at the next start.
MapData::UnreadLevels ReadUnreadLevels(bool levelsDamaged, bool boardsDamaged);
// Whether the data folder holds a sound copy of the table with that server name. The level tables are read only as
// levels are asked for, so for them it is enough that the file is there: one found damaged then is asked for again.
bool ExistLocalTableFile(std::string_view tableName);

// Replaces the file in one step. False, with the reason logged, leaves the old one.
bool SaveFile(std::string_view fileName, const Json& json);

ResPacketCheckTableVersion GetTableVersion();
void SaveTableVersion(const ResPacketCheckTableVersion& versions);

}  // namespace plosk::LocalDataManager
