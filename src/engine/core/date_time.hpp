#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace plosk {

// Its count() is in seconds.
using TimeSpan = std::chrono::duration<double>;

constexpr double TotalSeconds(TimeSpan span) { return span.count(); }
constexpr double TotalMinutes(TimeSpan span) { return span / std::chrono::minutes(1); }
constexpr double TotalHours(TimeSpan span) { return span / std::chrono::hours(1); }
constexpr double TotalDays(TimeSpan span) { return span / std::chrono::days(1); }

// A calendar date and a time of day, to the microsecond. It has no zone: the holder knows whether it is local or UTC.
// Values stay within the years 1 to 9999, and arithmetic stops at those ends. The default is the earliest.
class DateTime {
 public:
  // A part beyond its range carries over, so month 13 is January of the next year.
  static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromUnixSeconds(double seconds);
  // Reads "2026-03-02 10:00:00". A 'T' may stand for the blank, a fraction and a 'Z' may follow, and the seconds or
  // the whole time may be left out. None for anything else, or for a day that does not exist.
  static std::optional<DateTime> Parse(std::string_view text);

  // Since the start of 1970, with the fraction.
  double UnixSeconds() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  // Sunday is 0.
  int DayOfWeek() const;
  // The midnight that began this day.
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return *this - Date(); }

  [[nodiscard]] DateTime AddSeconds(double seconds) const;
  [[nodiscard]] DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
  [[nodiscard]] DateTime AddHours(double hours) const { return AddMinutes(hours * 60); }
  [[nodiscard]] DateTime AddDays(double days) const { return AddHours(days * 24); }

  DateTime operator+(TimeSpan span) const { return AddSeconds(span.count()); }
  DateTime operator-(TimeSpan span) const { return AddSeconds(-span.count()); }
  TimeSpan operator-(DateTime earlier) const { return time - earlier.time; }
  auto operator<=>(const DateTime&) const = default;

  // "yyyy-MM-dd HH:mm:ss", the form in which times are stored.
  std::string ToString() const;
  // With the fields of strftime, as in "%Y%m%d".
  std::string Format(std::string_view pattern) const;

 private:
  using Instant = std::chrono::sys_time<std::chrono::microseconds>;
  static constexpr Instant kEarliest = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

  Instant time = kEarliest;
};

}  // namespace plosk
