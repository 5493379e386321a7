/*
 * Checks how DateTime parses, prints, splits and clamps dates, then how WallClock runs simulated
 * time and converts between zones. Most expected values are text or FromParts dates, compared
 * exactly. The zone test alters the process environment, so it does its work in a child process.
 */
#include "engine/core/date_time.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

#include "engine/services/wall_clock.hpp"

namespace plosk {
namespace {

TEST(DateTime, ReadsTheUsualFormsAndNothingElse) {
  // Fractions are dropped towards the past even before 1970: 23:59:59.5 on the last day of 1969
  // stays at second 59, where truncating towards zero would give 1970.
  const std::pair<const char*, const char*> kCases[] = {
      {"2026-03-02 10:04:05", "2026-03-02 10:04:05"},   {" 2026-03-02T10:04:05.9990000Z ", "2026-03-02 10:04:05"},
      {"2026-03-02T10:04", "2026-03-02 10:04:00"},      {"2024-02-29", "2024-02-29 00:00:00"},
      {"1969-12-31 23:59:59.5", "1969-12-31 23:59:59"}, {"0001-01-01 00:00:00", "0001-01-01 00:00:00"}};
  for (const auto& [text, stored] : kCases) EXPECT_EQ(DateTime::Parse(text).value().ToString(), stored);
  for (const char* text : {"", "soon", "2026-02-29", "2026-13-01", "0000-01-01", "2026-03-02 24:00:00", "2026-03-02 10",
                           "2026-03-02 10:04:05.", "2026-03-02 10:04:05.1234567890123", "2026-03-02 -1:04:05"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(DateTime, FollowsTheCalendar) {
  // Half a second before 2024-02-29 00:00:00, so adding 0.5 s below must cross into the leap day.
  const DateTime time = DateTime::FromUnixSeconds(1'709'164'799.5);
  EXPECT_EQ(time.AddDays(1).Format("%Y%m%d %H"), "20240229 23");
  EXPECT_EQ(std::tuple(time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second()),
            std::tuple(2024, 2, 28, 23, 59, 59));
  EXPECT_EQ(time.DayOfWeek(), 3);
  EXPECT_EQ(TotalDays(time.AddSeconds(0.5).Date() - time.Date()), 1);
  for (int month = 1; month <= 13; ++month) {
    // Month 13 carries over into January: (13 - 1) % 12 + 1 = 1.
    const DateTime first = DateTime::FromParts(2026, month, 1);
    EXPECT_EQ(first.Format("%m %d %T"), fmt::format("{:02} 01 00:00:00", (month - 1) % 12 + 1));
  }
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheCalendar) {
  EXPECT_EQ(DateTime().AddDays(-1), DateTime());
  EXPECT_EQ(DateTime::FromParts(INT_MIN, INT_MIN, INT_MIN), DateTime());
  EXPECT_EQ(DateTime::FromParts(INT_MAX, INT_MAX, INT_MAX).Year(), 9999);
  EXPECT_EQ(DateTime::FromUnixSeconds(1e300).ToString(), "9999-12-31 23:59:59");
}

TEST(WallClock, SimulatedTimeKeepsItsZoneAndDoesNotDrift) {
  WallClock clock;
  clock.Simulate(DateTime::FromParts(2026, 3, 2, 2), std::chrono::minutes(330));
  // 216,000 steps make one hour, though 1/60 has no exact binary form; the exact comparison below
  // fails if rounding errors pile up.
  for (int frame = 0; frame < 60 * 3600; ++frame) clock.Advance(TimeSpan(1.0 / 60));
  EXPECT_EQ(clock.Now(), DateTime::FromParts(2026, 3, 2, 3));
  EXPECT_EQ(clock.UtcNow(), DateTime::FromParts(2026, 3, 1, 21, 30));
}

TEST(WallClock, ConvertsAcrossTheStartOfSummerTime) {
  const auto convertsInCentralEurope = [] {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    // Local time jumps from 02:00 to 03:00 at 01:00 UTC on this day, so 01:30 UTC is 03:30 local,
    // while 01:30 local is still 00:30 UTC.
    const auto at = [](int hour) { return DateTime::FromParts(2026, 3, 29, hour, 30); };
    const WallClock clock;
    return clock.ToLocal(at(1)) == at(3) && clock.ToUtc(at(3)) == at(1) && clock.ToUtc(at(1)) == at(0);
  };
  EXPECT_EXIT(_exit(convertsInCentralEurope() ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace plosk
