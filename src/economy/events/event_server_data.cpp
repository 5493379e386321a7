/*
 * Reads the live events' settings from the server's tables and tells when each event runs. Load
 * copies the settings, so it has to be called again when the tables change. The windows are not
 * stored but worked out from the clock at each call, which lets party time repeat and the slot
 * events return each year. Until Load has run, the defaults keep every event off.
 */
#include "economy/events/event_server_data.hpp"

#include "engine/core/strings.hpp"
#include "engine/services/wall_clock.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/tables/server_data_table.hpp"

namespace plosk {
namespace {

int CurrentLevel() { return PlayerDataManager::Instance().CurrentLevelNo; }

std::optional<DateTime> ThisYear(int month, int day) {
  return DateTime::Parse(fmt::format("{:04}-{:02}-{:02}", Clock().UtcNow().Year(), month, day));
}

}  // namespace

void ServerDataPartyTime::Parse(const ServerDataTable& table) {
  table.SetOptionValue("PARTY_TIME_ONOFF", PartyTimeOnOff);
  table.SetOptionValue("PARTY_TIME_START_LEVEL", PartyTimeStartLevel);
  table.SetOptionValue("PARTY_TIME_PROGRESS_TIME", PartyTimeProgressTime);
  table.SetOptionValue("PARTY_TIME_PROGRESS_COOL_TIME", PartyTimeProgressCoolTime);
  table.SetOptionValue("PARTY_TIME_MOVE_DECREASE_COUNT", PartyTimeMoveDecreaseCount);
  std::string base;  // As in "2020.07.31,00:00:00".
  table.SetOptionValue("PARTY_TIME_PROGRESS_STARTDATETIME", base);
  // Turns the text into "2020-07-31 00:00:00" for the parser. If that fails, the start already
  // held is kept.
  firstCycle = DateTime::Parse(ReplaceAll(ReplaceAll(base, ".", "-"), ",", " ")).value_or(firstCycle);
}

DateTime ServerDataPartyTime::StartTime() const {
  const double period = static_cast<double>(PartyTimeProgressTime) + PartyTimeProgressCoolTime;
  // With no running and no resting hours there is no cycle to count, and the division below would
  // be by zero.
  if (period <= 0) return firstCycle;
  const double cycles = std::floor(TotalHours(Clock().UtcNow() - firstCycle) / period);
  // Finds the start of the cycle that holds the present moment. With 2 hours on and 1 off, 10
  // hours after the first start gives 3 whole cycles, so a window from hour 9 to hour 11. Before
  // the first start the count would be negative; it is held at 0, and the window lies ahead.
  return firstCycle.AddHours(std::max(cycles, 0.) * period);
}

bool ServerDataPartyTime::IsEventTime() const {
  // The start level itself is still too low: with 100, the event begins at level 101. The slot
  // events do include their start level.
  if (!PartyTimeOnOff || CurrentLevel() <= PartyTimeStartLevel) return false;
  return IsUnLimit() || (StartTime() <= Clock().UtcNow() && Clock().UtcNow() < EndTime());
}

void ServerDataSlotEvent::Parse(const ServerDataTable& table, eEventKey key) {
  // The event table's rows must stand in the order of the keys, one behind their numbers. A key of
  // 0 would wrap round to a huge row and, like a missing row, leave SpecEvent empty.
  const size_t row = ToInt(key) - 1;
  SpecEvent = row < table.m_dicTableEvent.size() ? std::optional(table.m_dicTableEvent[row]) : std::nullopt;
  SpecEventReward = table.m_dicTableEventReward;
  // The reward table mixes the prizes of several events, so those of the others are taken out of
  // this copy.
  std::erase_if(SpecEventReward, [key](const auto& prize) { return prize.event_type != ToInt(key); });
}

DateTime ServerDataSlotEvent::StartTime() const {
  return SpecEvent ? ThisYear(SpecEvent->start_month, SpecEvent->start_day).value_or(DateTime()) : DateTime();
}

DateTime ServerDataSlotEvent::EndTime() const {
  // Also covers an empty SpecEvent, for which StartTime gives the default, so the dereference
  // below is valid.
  if (StartTime() == DateTime()) return {};
  return ThisYear(SpecEvent->end_month, SpecEvent->end_day).value_or(DateTime());
}

bool ServerDataSlotEvent::IsEventTime() const {
  const DateTime now = Clock().UtcNow();
  return CurrentLevel() >= startLevel && SpecEvent && SpecEvent->open_yn == "y" && StartTime() < now &&
         now <= EndTime();
}

CommonServerDataTable& CommonServerDataTable::Current() {
  auto& owned = ServerDataTable::Instance().CServerDataTable;
  // Made on first use, so callers can ask before Load and find the defaults.
  if (!owned) owned = std::make_shared<CommonServerDataTable>();
  return *owned;
}

void CommonServerDataTable::Load(const ServerDataTable& table) {
  partyTime.Parse(table);
  halloween.Parse(table, eEventKey::HALLOWEEN);
  saint.Parse(table, eEventKey::SAINTPATRICK);
}

const AbstractServerData& CommonServerDataTable::GetDataKey(eEventKey key) const {
  if (key == eEventKey::EVENTPARTYTIME) return partyTime;
  return Slot(key);
}

}  // namespace plosk
