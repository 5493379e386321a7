/*
 * Turns calendar fields, text and seconds since 1970 into one count of microseconds, and back.
 * Parse checks its text strictly and hands the fields to FromParts, which carries over what is out
 * of range. Both end in AddSeconds, which keeps the result within the calendar.
 */
#include "engine/core/date_time.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>

#include "engine/core/strings.hpp"

namespace plosk {
namespace {

namespace chrono = std::chrono;

// More than the whole calendar, yet far from overflowing a count of microseconds.
constexpr double kLongestStep = 1e12;

// Rounds down, not toward zero, so that one second before 1970 falls on 31 December 1969 and
// ClockOf gives 23:59:59, not a negative time.
chrono::sys_days DayOf(auto time) { return chrono::floor<chrono::days>(time); }
chrono::year_month_day CalendarOf(auto time) { return DayOf(time); }
auto ClockOf(auto time) { return chrono::hh_mm_ss(time - DayOf(time)); }

// Whether the text is the start of the shape, in which '0' stands for any digit.
bool FollowsShape(std::string_view text, std::string_view shape) {
  // The lengths must match too, so a text longer than the whole shape fails: nine digits of
  // fraction at most.
  return std::ranges::equal(text, shape.substr(0, text.size()), [](char letter, char wanted) {
    if (wanted == '0') return letter >= '0' && letter <= '9';
    return letter == wanted || (wanted == ' ' && letter == 'T');
  });
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
  // Counts months from January of year 0: month 13 of 2025 is 2025 * 12 + 12, which is 2026 * 12,
  // January 2026. The clamp keeps the year within what chrono can hold, yet reaches past both
  // ends, where AddSeconds stops.
  const chrono::months sinceYearZero(std::clamp(year * 12LL + month - 1, 0LL, 10'001 * 12LL));
  const chrono::sys_days firstOfMonth = (chrono::year(0) / 1 + sinceYearZero) / 1;
  const TimeSpan intoMonth = chrono::days(day - 1LL) + chrono::hours(hour) + chrono::minutes(minute) + TimeSpan(second);
  return FromUnixSeconds(TotalSeconds(firstOfMonth.time_since_epoch() + intoMonth));
}

DateTime DateTime::FromUnixSeconds(double seconds) {
  DateTime epoch;
  // A new DateTime starts at the year 1, so it is first moved to 1970.
  epoch.time = {};
  return epoch.AddSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  text = Trim(text);
  if (text.ends_with('Z')) text.remove_suffix(1);
  // The date, then minutes, seconds or a fraction. A length of 20 would be a point with no digits
  // after it.
  const bool endsAfterField = text.size() == 10 || text.size() == 16 || text.size() == 19 || text.size() > 20;
  if (!endsAfterField || !FollowsShape(text, "0000-00-00 00:00:00.000000000")) return std::nullopt;

  const auto field = [text](size_t at, size_t digits) {
    // FollowsShape has found digits here, so the number is there to read; a field left out is 0.
    return at < text.size() ? *ParseInt(text.substr(at, digits)) : 0;
  };
  const int year = field(0, 4), month = field(5, 2), day = field(8, 2);
  const int hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
  // Checked here because FromParts would carry 29 February 2026 over to 1 March.
  if (year < 1 || !(chrono::year(year) / month / day).ok() || hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  const double fraction = text.size() > 20 ? *ParseDouble(text.substr(19)) : 0;
  return FromParts(year, month, day, hour, minute, second).AddSeconds(fraction);
}

double DateTime::UnixSeconds() const { return TotalSeconds(time.time_since_epoch()); }

int DateTime::Year() const { return static_cast<int>(CalendarOf(time).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(time).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(time).day())); }
int DateTime::Hour() const { return static_cast<int>(ClockOf(time).hours().count()); }
int DateTime::Minute() const { return static_cast<int>(ClockOf(time).minutes().count()); }
int DateTime::Second() const { return static_cast<int>(ClockOf(time).seconds().count()); }
int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(time)).c_encoding()); }

DateTime DateTime::Date() const {
  DateTime midnight;
  midnight.time = DayOf(time);
  return midnight;
}

DateTime DateTime::AddSeconds(double seconds) const {
  constexpr Instant kLatest = chrono::sys_days(chrono::year(10'000) / 1 / 1) - chrono::microseconds(1);
  if (std::isnan(seconds)) return *this;
  // The whole seconds go separately, since a double cannot count the microseconds of many centuries.
  double whole = 0;
  // The clamp comes before the conversion to whole numbers, which could overflow. Both parts keep
  // the sign: -1.5 gives -1 and -0.5.
  const double fraction = std::modf(std::clamp(seconds, -kLongestStep, kLongestStep), &whole);
  const auto step = chrono::seconds(std::llround(whole)) + chrono::round<chrono::microseconds>(TimeSpan(fraction));
  DateTime sum;
  sum.time = std::clamp(time + step, kEarliest, kLatest);
  return sum;
}

std::string DateTime::ToString() const { return Format("%Y-%m-%d %H:%M:%S"); }

std::string DateTime::Format(std::string_view pattern) const {
  // The fraction is dropped downward, so times before 1970 also show the second they lie in.
  const std::time_t seconds = chrono::floor<chrono::seconds>(time).time_since_epoch().count();
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  // Left alone, strftime writes the year 1 as one digit.
  const std::string padded = ReplaceAll(std::string(pattern), "%Y", "%04Y");
  std::array<char, 256> text{};
  // Text that does not fit in the buffer with its closing null comes back empty, as strftime then
  // returns 0.
  return {text.data(), std::strftime(text.data(), text.size(), padded.c_str(), &parts)};
}

}  // namespace plosk
