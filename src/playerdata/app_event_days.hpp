#pragma once

#include "engine/core/date_time.hpp"

// The game's ways of counting days, which its events report and its daily rewards go by. A time in the future is 0
// days ago.
namespace plosk::AppEventCommonParameters {

// 0 on the day of the install, then the 24-hour periods begun since; -1 when its time is unknown.
int GetDurationAfterAccountCreated();
// Calendar days, in UTC and in local time.
int GetDurationDays(int oldUnixTimeStamp);
int GetDurationLocalDays(DateTime oldDateTime);
bool IsDifferentDay(DateTime oldDateTime);

}  // namespace plosk::AppEventCommonParameters
