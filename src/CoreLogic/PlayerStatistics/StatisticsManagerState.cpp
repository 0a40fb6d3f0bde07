/*
 * Writes and reads a local date-time by carrying its time since the epoch over to the UTC type and
 * back unchanged. No zone shift is applied in either direction, so the wall clock's digits are
 * what the save holds.
 */
#include "CoreLogic/PlayerStatistics/StatisticsManagerState.h"
#include "Common/Json/JsonIo.h"

#include <fmt/format.h>

#include "CoreLogic/RateUs/RateUsState.h"

namespace TW::RH::CoreLogic::PlayerStatistics {

void LocalDateTimeConverter::Write(Json::JsonWriter& w, const TimeManagement::LocalDateTime& value) const {
  using namespace std::chrono;
  if (value == StatisticsManagerState::kZeroDate) return w.String("0001-01-01T00:00:00");
  const TimeManagement::DateTime asUtc(value.time_since_epoch());
  if (asUtc < RateUs::RateUsState::kEmptyDate || asUtc > RateUs::RateUsState::kLatestDate)
    w.Refuse("date-time outside the years 1 to 9999");
  // Rounds down, not toward zero, so the time of day stays non-negative for dates before 1970 as
  // well.
  const auto day = floor<days>(asUtc);
  const year_month_day date{day};
  const hh_mm_ss time{asUtc - day};
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                                 static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                 time.hours().count(), time.minutes().count(), time.seconds().count());
  if (const auto ms = time.subseconds().count(); ms != 0) {
    // Pads to three digits before trimming: 250 ms gives ".25" and 5 ms gives ".005". The trimming
    // stops at a digit because zero milliseconds never get here.
    std::string fraction = fmt::format(".{:03}", ms);
    while (fraction.back() == '0') fraction.pop_back();
    text += fraction;
  }
  w.String(text);
}

TimeManagement::LocalDateTime LocalDateTimeConverter::Parse(std::string_view text) {
  // The same text form as a UTC date-time without its zone; the fields are the wall clock's.
  const TimeManagement::DateTime fields = RateUs::IsoDateTimeConverter::Parse(text);
  return TimeManagement::LocalDateTime(fields.time_since_epoch());
}

}  // namespace TW::RH::CoreLogic::PlayerStatistics
