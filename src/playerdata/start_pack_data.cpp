/*
 * Stores only the opening time and the bought mark, and works the rest out from the clock and the
 * server's table. IsOnSale follows the RemainTime of the last Tick, while the other questions read
 * the clock when asked.
 */
#include "playerdata/start_pack_data.hpp"

#include "engine/services/preferences.hpp"
#include "engine/services/wall_clock.hpp"
#include "playerdata/tables/server_data_table.hpp"

namespace plosk {
namespace {

constexpr std::string_view OPEN_STARTPACK_UTCTIME = "OpenStartPackTime";
constexpr std::string_view OPEN_STARTPACK_BUYABLED = "OpenStartPackBuyAbled";

}  // namespace

void StartPackData::Init() {
  OpenTime = Prefs().GetString(OPEN_STARTPACK_UTCTIME);
  IsBuy = Prefs().GetInt(OPEN_STARTPACK_BUYABLED);
}

// Falls below zero once the window has ended: 90 minutes into a 60-minute window it is -1800.
double StartPackData::SecondsLeft() const {
  const TimeSpan elapsed = Clock().UtcNow() - DateTime::Parse(OpenTime).value_or(DateTime());
  return ServerDataTable::Instance().StarterPackDurationTime * 60. - TotalSeconds(elapsed);
}

void StartPackData::Tick() { RemainTime = OpenTime.empty() ? 0 : std::max(SecondsLeft(), 0.); }

bool StartPackData::IsOpenStartPackTime() const { return IsFirstOpen() || SecondsLeft() > 0; }

bool StartPackData::IsFirstOpen() const {
  const int pauseMinutes = ServerDataTable::Instance().StarterPackNextTime;
  // A pause of -1 means no second window. With 30 minutes, a new one may open after more than 1800
  // seconds past the end.
  return OpenTime.empty() || (pauseMinutes != -1 && -SecondsLeft() > pauseMinutes * 60.);
}

void StartPackData::FirstOpen() {
  OpenTime = Clock().UtcNow().ToString();
  Prefs().SetString(OPEN_STARTPACK_UTCTIME, OpenTime);
  Prefs().Save();
  // Brings RemainTime up to date at once, so IsOnSale need not wait for the next tick.
  Tick();
}

void StartPackData::Clear() {
  IsBuy = 1;
  Prefs().SetInt(OPEN_STARTPACK_BUYABLED, 1);
  Prefs().Save();
}

}  // namespace plosk
