/*
 * Turns millisecond UTC date-times into ISO 8601 text and back. Parse walks the text once from
 * left to right: the two helpers share a position that moves past what they accept, and throw
 * JsonReadError at the first mismatch. Write and Parse keep to the same range, kEmptyDate to
 * kLatestDate, so what one produces the other accepts.
 */
#include "CoreLogic/RateUs/RateUsState.h"
#include "Common/Json/JsonIo.h"

#include <fmt/format.h>

#include <cctype>

namespace TW::RH::CoreLogic::RateUs {
namespace {

using namespace std::chrono;

// Reads `digits` decimal digits at `at`, advancing it.
int ReadNumber(std::string_view text, size_t& at, size_t digits) {
  if (at + digits > text.size()) throw Json::JsonReadError("date-time too short");
  int value = 0;
  for (const char c : text.substr(at, digits)) {
    if (c < '0' || c > '9') throw Json::JsonReadError("bad date-time digits");
    value = value * 10 + (c - '0');
  }
  at += digits;
  return value;
}

void Expect(std::string_view text, size_t& at, char c) {
  if (at >= text.size() || text[at] != c)
    throw Json::JsonReadError(fmt::format("expected '{}' in date-time", c));
  ++at;
}

}  // namespace

void IsoDateTimeConverter::Write(Json::JsonWriter& w, const TimeManagement::DateTime& value) const {
  // The empty date goes out without a "Z"; Parse takes a text without a zone as UTC, so it reads
  // back as exactly kEmptyDate.
  if (value == RateUsState::kEmptyDate) return w.String("0001-01-01T00:00:00");
  if (value < RateUsState::kEmptyDate || value > RateUsState::kLatestDate)
    w.Refuse("date-time outside the years 1 to 9999");
  // Rounds down, not toward zero, so a date before 1970 still leaves a time of day from 00:00 up.
  const auto day = floor<days>(value);
  const year_month_day date{day};
  const hh_mm_ss time{value - day};
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                                 static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                 time.hours().count(), time.minutes().count(), time.seconds().count());
  if (const auto ms = time.subseconds().count(); ms != 0) {
    // 250 ms gives ".250", then ".25"; the loop stops at a non-zero digit because ms is not 0
    // here.
    std::string fraction = fmt::format(".{:03}", ms);
    while (fraction.back() == '0') fraction.pop_back();
    text += fraction;
  }
  w.String(text + "Z");
}

TimeManagement::DateTime IsoDateTimeConverter::Parse(std::string_view text) {
  size_t at = 0;
  const int y = ReadNumber(text, at, 4);
  Expect(text, at, '-');
  const int mo = ReadNumber(text, at, 2);
  Expect(text, at, '-');
  const int d = ReadNumber(text, at, 2);
  Expect(text, at, 'T');
  const int h = ReadNumber(text, at, 2);
  Expect(text, at, ':');
  const int mi = ReadNumber(text, at, 2);
  Expect(text, at, ':');
  const int s = ReadNumber(text, at, 2);
  const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // Refuses days such as 30 February; year 0 passes here and is left to the range check at the
  // end.
  if (!date.ok() || h > 23 || mi > 59 || s > 59) throw Json::JsonReadError("date-time out of range");
  milliseconds fraction{0};
  if (at < text.size() && text[at] == '.') {
    ++at;
    int64_t scale = 100;
    const size_t start = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
      // The digits weigh 100, 10 and 1 ms, then 0: ".25" gives 200 + 50 = 250, and digits past the
      // third are read but add nothing.
      fraction += milliseconds((text[at] - '0') * scale);
      scale /= 10;
      ++at;
    }
    if (at == start) throw Json::JsonReadError("empty date-time fraction");
  }
  minutes offset{0};
  if (at < text.size() && text[at] == 'Z') {
    ++at;
  } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    const int sign = text[at++] == '-' ? -1 : 1;
    const int oh = ReadNumber(text, at, 2);
    Expect(text, at, ':');
    const int om = ReadNumber(text, at, 2);
    offset = minutes(sign * (oh * 60 + om));
  }
  if (at != text.size()) throw Json::JsonReadError("unexpected text after the date-time");
  // The offset is subtracted to reach UTC: 12:30 at "+02:00" becomes 10:30. This can cross into
  // another year, hence the range check after it.
  const TimeManagement::DateTime utc(sys_days(date).time_since_epoch() + hours(h) + minutes(mi) + seconds(s) +
                                     fraction - offset);
  if (utc < RateUsState::kEmptyDate || utc > RateUsState::kLatestDate)
    throw Json::JsonReadError("date-time outside the years 1 to 9999 in UTC");
  return utc;
}

}  // namespace TW::RH::CoreLogic::RateUs
