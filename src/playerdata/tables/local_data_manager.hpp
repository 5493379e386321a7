#pragma once

#include <string_view>

#include "playerdata/records/answer_records.hpp"

// The enciphered table files in the player's data folder. The built-in copy stands in for one that is missing or
// damaged.
namespace plosk::LocalDataManager {

// Fills in the table's member of `tables`; it stays empty when neither copy can be read.
void ReadTable(const ServerTable& table, ResPacketLoadGameTable& tables);
// Whether the data folder holds a sound copy of the table with that server name.
bool ExistLocalTableFile(std::string_view tableName);

// Replaces the file in one step. False, with the reason logged, leaves the old one.
bool SaveFile(std::string_view fileName, const Json& json);

ResPacketCheckTableVersion GetTableVersion();
void SaveTableVersion(const ResPacketCheckTableVersion& versions);

}  // namespace plosk::LocalDataManager
