/*
 * Counts days from midnight to midnight, except for the age of the install, which adds up 24-hour
 * periods once the first day is over.
 */
#include "playerdata/app_event_days.hpp"

#include "engine/services/preferences.hpp"
#include "engine/services/wall_clock.hpp"

namespace plosk::AppEventCommonParameters {
namespace {

int CalendarDays(DateTime from, DateTime to) {
  return std::max(static_cast<int>(TotalDays(to.Date() - from.Date())), 0);
}

}  // namespace

int GetDurationAfterAccountCreated() {
  const int stamp = Prefs().GetInt("WDate");
  if (stamp <= 0) return -1;
  const DateTime installed = Clock().ToLocal(DateTime::FromUnixSeconds(stamp));
  // Installed at 22:00, it gives 1 at 08:00 the next morning and 2 at 23:00 that evening.
  return IsDifferentDay(installed) ? static_cast<int>(TotalDays(Clock().Now() - installed)) + 1 : 0;
}

int GetDurationDays(int oldUnixTimeStamp) {
  return CalendarDays(DateTime::FromUnixSeconds(oldUnixTimeStamp), Clock().UtcNow());
}

// Compares with the local clock without converting, so the argument must be local too.
int GetDurationLocalDays(DateTime oldDateTime) { return CalendarDays(oldDateTime, Clock().Now()); }

bool IsDifferentDay(DateTime oldDateTime) { return GetDurationLocalDays(oldDateTime) > 0; }

}  // namespace plosk::AppEventCommonParameters
