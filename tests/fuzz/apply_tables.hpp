#pragma once

#include "economy/economy_parts.hpp"
#include "economy/events/event_server_data.hpp"
#include "playerdata/tables/server_data_table.hpp"

namespace plosk::fuzz {

// What the game does with tables that have come in: stores and applies them, and then, as the lobby and the timers
// do, asks the events for the dates and periods that the tables gave.
inline void ApplyTables(const ResPacketLoadGameTable& tables) {
  RegisterEconomyParts();
  ServerDataTable::Instance().InitTable();
  ServerDataTable::Instance().SetTable(tables);
  for (const eEventKey key : AllOf<eEventKey>()) {
    const AbstractServerData& event = CommonServerDataTable::Current().GetDataKey(key);
    event.IsEventTime();
    event.EndTime();
  }
}

}  // namespace plosk::fuzz
