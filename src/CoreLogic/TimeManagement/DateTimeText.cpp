/*
 * Converts between millisecond counts and three fixed date-time layouts, using calendar arithmetic
 * alone, without the machine's locale or time zone. Formatting splits the count into calendar
 * parts and prints them; parsing reads digits at fixed positions into the same parts and joins
 * them back, which is where dates that do not exist are refused. The two ISO-like forms share one
 * parser and differ only in how many fraction digits they allow. A failed parse gives an empty
 * optional, not an exception.
 */
#include "CoreLogic/TimeManagement/DateTimeText.h"

#include <chrono>
#include <cstdlib>

#include <fmt/format.h>

namespace TW::RH::CoreLogic::TimeManagement {

namespace DateTimeTextParts {

using std::chrono::day;
using std::chrono::floor;
using std::chrono::hh_mm_ss;
using std::chrono::milliseconds;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::sys_time;
using std::chrono::year;
using std::chrono::year_month_day;

// The default month and day of 0 are not a valid date, so Join refuses parts whose date was never
// filled in.
struct Parts {
  int year = 0;
  unsigned month = 0;
  unsigned day = 0;
  int64_t hour = 0;
  int64_t minute = 0;
  int64_t second = 0;
  int64_t millisecond = 0;
};

Parts Split(int64_t wallMilliseconds) {
  const sys_time<milliseconds> time{milliseconds(wallMilliseconds)};
  // Rounding down, not toward zero, keeps the time of day non-negative before 1970: -1 ms becomes
  // 1969-12-31 23:59:59.999.
  const auto days = std::chrono::floor<std::chrono::days>(time);
  const year_month_day date{days};
  const hh_mm_ss<milliseconds> clock{time - days};
  return {static_cast<int>(date.year()),     static_cast<unsigned>(date.month()),
          static_cast<unsigned>(date.day()), clock.hours().count(),
          clock.minutes().count(),           clock.seconds().count(),
          clock.subseconds().count()};
}

std::optional<int64_t> Join(const Parts& p) {
  const year_month_day date{year(p.year), month(p.month), day(p.day)};
  // The date must be checked before it is turned into days; ok() refuses 30 February, for one.
  // Only upper limits are tested on the clock because Digits cannot produce a negative number.
  if (p.year < 1 || p.year > 9999 || !date.ok()) return std::nullopt;
  if (p.hour > 23 || p.minute > 59 || p.second > 59) return std::nullopt;
  const auto days = sys_days(date).time_since_epoch();
  // For 1970-01-02 00:00:01.500 this is 86400000 + 1000 + 500 = 86401500.
  return std::chrono::duration_cast<milliseconds>(days).count() +
         ((p.hour * 60 + p.minute) * 60 + p.second) * 1000 + p.millisecond;
}

std::string Offset(int64_t offsetMilliseconds) {
  // The sign is printed separately, so the division works on the absolute value: -19800000 gives
  // 330 minutes and "-05:30". Anything below a whole minute is dropped.
  const int64_t minutes = std::llabs(offsetMilliseconds) / 60000;
  return fmt::format("{}{:02}:{:02}", offsetMilliseconds < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

// Reads a fixed number of digits at `at`; false when any is not a digit.
bool Digits(std::string_view text, size_t at, size_t count, int64_t& value) {
  if (at + count > text.size()) return false;
  value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

// False past the end of the text, so callers can probe a position without checking the length
// first.
bool Is(std::string_view text, size_t at, char c) {
  return at < text.size() && text[at] == c;
}

// "yyyy-MM-ddTHH:mm:ss" then a fraction of `minFraction` to `maxFraction` digits (after a '.'), then the
// zone.
std::optional<DateTimeReading> ParseIsoLike(std::string_view text, size_t minFraction, size_t maxFraction) {
  int64_t y = 0, mo = 0, d = 0;
  Parts p;
  if (!Digits(text, 0, 4, y) || !Is(text, 4, '-') || !Digits(text, 5, 2, mo) || !Is(text, 7, '-') ||
      !Digits(text, 8, 2, d) || !Is(text, 10, 'T') || !Digits(text, 11, 2, p.hour) || !Is(text, 13, ':') ||
      !Digits(text, 14, 2, p.minute) || !Is(text, 16, ':') || !Digits(text, 17, 2, p.second))
    return std::nullopt;
  p.year = static_cast<int>(y);
  p.month = static_cast<unsigned>(mo);
  p.day = static_cast<unsigned>(d);
  size_t at = 19;
  size_t fraction = 0;
  if (Is(text, at, '.')) {
    ++at;
    // The weight of the next digit in milliseconds: ".25" adds 2 * 100 and 5 * 10, giving 250.
    // Later digits add nothing but are still counted for the length limits.
    int64_t scale = 100;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      if (fraction < 3) p.millisecond += (text[at] - '0') * scale;  // finer than a millisecond is dropped
      scale /= 10;
      ++fraction;
      ++at;
    }
    // A point with no digit after it is refused, even where the fraction is optional.
    if (fraction == 0) return std::nullopt;
  }
  if (fraction < minFraction || fraction > maxFraction) return std::nullopt;
  DateTimeReading reading;
  if (at == text.size()) {
    // no zone: a wall-clock time
  } else if (Is(text, at, 'Z') && at + 1 == text.size()) {
    // Zero, unlike the empty offset of a text without a zone, lets UtcMilliseconds return an
    // instant.
    reading.offsetMilliseconds = 0;
  } else if ((Is(text, at, '+') || Is(text, at, '-')) && at + 6 == text.size()) {
    int64_t hours = 0, minutes = 0;
    if (!Digits(text, at + 1, 2, hours) || !Is(text, at + 3, ':') || !Digits(text, at + 4, 2, minutes) ||
        hours > 14 || minutes > 59)
      return std::nullopt;
    // "+05:30" gives 330 * 60000 = 19800000.
    const int64_t offset = (hours * 60 + minutes) * 60000;
    reading.offsetMilliseconds = text[at] == '-' ? -offset : offset;
  } else {
    return std::nullopt;
  }
  const auto wall = Join(p);
  if (!wall) return std::nullopt;
  // The wall time is stored as written; the offset is not applied to it here.
  reading.wallMilliseconds = *wall;
  return reading;
}

}  // namespace DateTimeTextParts

namespace DateParts = DateTimeTextParts;

std::string DateTimeText::FormatGeneral(int64_t wallMilliseconds) {
  const DateParts::Parts p = DateParts::Split(wallMilliseconds);
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", p.month, p.day, p.year, p.hour, p.minute,
                     p.second);
}

std::string DateTimeText::FormatRoundTrip(int64_t wallMilliseconds, int64_t offsetMilliseconds) {
  const DateParts::Parts p = DateParts::Split(wallMilliseconds);
  // The four literal zeros pad milliseconds to seven fraction digits: 7 ms prints as ".0070000".
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}0000{}", p.year, p.month, p.day, p.hour,
                     p.minute, p.second, p.millisecond, DateParts::Offset(offsetMilliseconds));
}

std::string DateTimeText::FormatIso(int64_t wallMilliseconds, int64_t offsetMilliseconds) {
  const DateParts::Parts p = DateParts::Split(wallMilliseconds);
  std::string fraction;
  // Trailing zeros are cut, so 250 prints as ".25" and 5 as ".005". The loop stops because a
  // non-zero digit remains.
  if (p.millisecond != 0) {
    fraction = fmt::format(".{:03}", p.millisecond);
    while (fraction.back() == '0') fraction.pop_back();
  }
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{}", p.year, p.month, p.day, p.hour, p.minute,
                     p.second, fraction, DateParts::Offset(offsetMilliseconds));
}

std::optional<int64_t> DateTimeText::ParseGeneral(std::string_view text) {
  int64_t mo = 0, d = 0, y = 0;
  DateParts::Parts p;
  // The exact length refuses trailing text. The month comes first: "03/04/2024 00:00:00" is 4
  // March.
  if (text.size() != 19 || !DateParts::Digits(text, 0, 2, mo) || !DateParts::Is(text, 2, '/') ||
      !DateParts::Digits(text, 3, 2, d) || !DateParts::Is(text, 5, '/') ||
      !DateParts::Digits(text, 6, 4, y) || !DateParts::Is(text, 10, ' ') ||
      !DateParts::Digits(text, 11, 2, p.hour) || !DateParts::Is(text, 13, ':') ||
      !DateParts::Digits(text, 14, 2, p.minute) || !DateParts::Is(text, 16, ':') ||
      !DateParts::Digits(text, 17, 2, p.second))
    return std::nullopt;
  p.year = static_cast<int>(y);
  p.month = static_cast<unsigned>(mo);
  p.day = static_cast<unsigned>(d);
  return DateParts::Join(p);
}

std::optional<DateTimeReading> DateTimeText::ParseRoundTrip(std::string_view text) {
  return DateParts::ParseIsoLike(text, 7, 7);
}

std::optional<DateTimeReading> DateTimeText::ParseIso(std::string_view text) {
  return DateParts::ParseIsoLike(text, 0, 7);
}

}  // namespace TW::RH::CoreLogic::TimeManagement
