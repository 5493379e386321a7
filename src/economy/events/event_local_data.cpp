/*
 * Keeps the player's own standing in the live events, and stores it in the preferences as fields
 * joined by underscores. The constructors read those fields back and fall back on the defaults
 * when they are missing or malformed. Tick compares the clock with the server's window, updates
 * the countdown and can switch an event off, but never on. The slot events also renew their daily
 * offers there.
 */
#include "economy/events/event_local_data.hpp"

#include "economy/economy_widgets.hpp"
#include "engine/core/strings.hpp"
#include "engine/services/preferences.hpp"
#include "engine/services/wall_clock.hpp"
#include "playerdata/player_data_manager.hpp"

namespace plosk {
namespace {

constexpr std::string_view LOCALDATA_PARTYTIME = "partyTime";

}  // namespace

void AbstractUserEventLocalData::Tick() {
  // An event that is off stays off here even if its window opens, since the old flag is part of
  // the condition.
  IsEventOn = IsEventOn && Server().IsEventTime();
  RemainTime = IsEventOn ? std::max(TotalSeconds(Server().EndTime() - Clock().UtcNow()), 0.) : 0;
}

// From one hour up the minutes are dropped: 18000 seconds give "00d 05h".
std::string AbstractUserEventLocalData::GetRemainTimeToString() const {
  const auto seconds = static_cast<long long>(RemainTime);
  const auto hours = seconds / 3600;
  if (hours == 0) return fmt::format("{:02}m {:02}s", seconds / 60, seconds % 60);
  return fmt::format("{:02}d {:02}h", hours / 24, hours % 24);
}

UserLocalPartyTime::UserLocalPartyTime() : AbstractUserEventLocalData(eEventKey::EVENTPARTYTIME) {
  const auto fields = Split(Prefs().GetString(LOCALDATA_PARTYTIME), '_');
  const auto step = fields.size() >= 2 ? ParseInt(fields[1]) : std::nullopt;
  if (!step) return;
  ViewAlertTime = DateTime::Parse(fields[0]).value_or(DateTime());
  // The step is used to index the gifts of party time, so a stored number out of range must not
  // get through.
  AchievementGoalCount = std::clamp(*step, 0, ServerDataPartyTime::MAXACHIEVEMENTGOALCOUNT);
}

void UserLocalPartyTime::SetAchievementGoalCount(int step) {
  AchievementGoalCount = step;
  Save();
}

// Counts a full 24 hours from the last alert, unlike IsNewDay, which turns at midnight UTC. With
// no stored time the default one is long past, and the alert is due.
bool UserLocalPartyTime::IsViewAlert() const { return TotalDays(Clock().UtcNow() - ViewAlertTime) >= 1; }

void UserLocalPartyTime::SetViewAlertTime(DateTime time) {
  ViewAlertTime = time;
  Save();
}

void UserLocalPartyTime::Save() const {
  Prefs().SetString(LOCALDATA_PARTYTIME, fmt::format("{}_{}", ViewAlertTime.ToString(), AchievementGoalCount));
  Prefs().Save();
}

UserLocalSlotTime::UserLocalSlotTime(eEventKey key, std::string storedKey)
    : AbstractUserEventLocalData(key), storedKey(std::move(storedKey)) {
  // Needs `this->`: the plain name is the parameter, which has already been moved from.
  const auto fields = Split(Prefs().GetString(this->storedKey), '_');
  // Both flags must parse, because an empty optional compares unequal to 0 and would read as true.
  if (fields.size() < 3 || !ParseInt(fields[1]) || !ParseInt(fields[2])) return;
  LocalSaveTime = DateTime::Parse(fields[0]).value_or(DateTime());
  // Flags from an earlier day no longer count, so both keep their default of true.
  if (IsNewDay()) return;
  IsFreeSpin = ParseInt(fields[1]) != 0;
  IsSpecialShop = ParseInt(fields[2]) != 0;
}

bool UserLocalSlotTime::IsNewDay() const { return Clock().UtcNow().Date() != LocalSaveTime.Date(); }

void UserLocalSlotTime::Tick() {
  AbstractUserEventLocalData::Tick();
  if (!IsNewDay()) return;
  IsFreeSpin = IsSpecialShop = true;
  // Moves the date in memory only. After a restart the older stored date still counts as a new day
  // and leads to the same flags.
  LocalSaveTime = Clock().UtcNow();
}

void UserLocalSlotTime::UpdateFreeSpin(bool isLeft) {
  IsFreeSpin = isLeft;
  Save();
}

void UserLocalSlotTime::Save() {
  LocalSaveTime = Clock().UtcNow();
  Prefs().SetString(storedKey, fmt::format("{}_{:d}_{:d}", LocalSaveTime.ToString(), IsFreeSpin, IsSpecialShop));
  Prefs().Save();
}

std::string UserLocalSlotTime::GetRemainFreeTimeToString() const {
  // The next spin comes at the first midnight UTC after the last save. Saved at 22:15, the
  // countdown starts from "01:45:00".
  const DateTime next = LocalSaveTime.AddDays(1).Date();
  if (IsFreeSpin || Server().EndTime() <= next) return "";
  return widgets::HoursMinutesSeconds(TotalSeconds(next - Clock().UtcNow()));
}

CommonUserLocalData& CommonUserLocalData::Current() { return *PlayerDataManager::Instance().commonUserLocalData; }

void CommonUserLocalData::Tick() {
  partyTime.Tick();
  halloween.Tick();
  saint.Tick();
}

AbstractUserEventLocalData& CommonUserLocalData::GetDataKey(eEventKey key) {
  if (key == eEventKey::EVENTPARTYTIME) return partyTime;
  return Slot(key);
}

}  // namespace plosk
