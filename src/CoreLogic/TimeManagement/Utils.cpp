/*
 * Converts between device-local date-times and UTC timestamps with the C library's time zone
 * rules.
 */
#include "CoreLogic/TimeManagement/Utils.h"

#include <ctime>

namespace TW::RH::CoreLogic::TimeManagement {

Timestamp Utils::ToTimestamp(std::chrono::local_time<std::chrono::milliseconds> local) {
  using namespace std::chrono;
  // Rounding down keeps the time of day non-negative before 1970: -1 ms becomes the previous day
  // at 23:59:59.999.
  const auto days = floor<std::chrono::days>(local);
  const year_month_day date{days};
  const hh_mm_ss<milliseconds> clock{local - days};
  std::tm tm{};
  tm.tm_year = static_cast<int>(date.year()) - 1900;
  tm.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
  tm.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
  tm.tm_hour = static_cast<int>(clock.hours().count());
  tm.tm_min = static_cast<int>(clock.minutes().count());
  tm.tm_sec = static_cast<int>(clock.seconds().count());
  // A negative flag makes mktime work out for itself whether daylight saving applies on that date.
  tm.tm_isdst = -1;
  const std::time_t seconds = std::mktime(&tm);
  // mktime counts whole seconds, so the milliseconds are added back here.
  return Timestamp(static_cast<int64_t>(seconds) * 1000 + clock.subseconds().count());
}

std::chrono::local_time<std::chrono::milliseconds> Utils::ToLocalTime(Timestamp utc) {
  const std::time_t seconds = static_cast<std::time_t>(utc.value / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The offset goes onto the full millisecond value; the division above serves only the zone
  // lookup.
  return std::chrono::local_time<std::chrono::milliseconds>(
      std::chrono::milliseconds(utc.value + static_cast<int64_t>(local.tm_gmtoff) * 1000));
}

}  // namespace TW::RH::CoreLogic::TimeManagement
