// Date-time texts in the one culture the game writes everywhere, whatever the machine's locale:
//
//   general     "MM/dd/yyyy HH:mm:ss"                  (analytics dates, notification times)
//   round trip  "yyyy-MM-ddTHH:mm:ss.fffffff+hh:mm"    (seven fraction digits and the offset from UTC)
//   ISO 8601    "yyyy-MM-ddTHH:mm:ss[.fff]+hh:mm"      (dates inside stored JSON; fraction only when not 0)
//
// Values are wall-clock milliseconds since 1970 (a local date-time, or a UTC one with offset 0); offsets are
// milliseconds east of UTC.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace TW::RH::CoreLogic::TimeManagement {

// A date-time read from text: its wall-clock value and, when the text names one, its offset from UTC.
struct DateTimeReading {
  int64_t wallMilliseconds = 0;
  std::optional<int64_t> offsetMilliseconds;

  // The instant named, when the text had an offset.
  [[nodiscard]] std::optional<int64_t> UtcMilliseconds() const {
    if (!offsetMilliseconds) return std::nullopt;
    return wallMilliseconds - *offsetMilliseconds;
  }
};

struct DateTimeText {
  [[nodiscard]] static std::string FormatGeneral(int64_t wallMilliseconds);
  [[nodiscard]] static std::string FormatRoundTrip(int64_t wallMilliseconds, int64_t offsetMilliseconds);
  [[nodiscard]] static std::string FormatIso(int64_t wallMilliseconds, int64_t offsetMilliseconds);

  // "MM/dd/yyyy HH:mm:ss" exactly; none for anything else (a date that does not exist included).
  [[nodiscard]] static std::optional<int64_t> ParseGeneral(std::string_view text);
  // The round-trip form exactly: seven fraction digits, then "Z", an offset "+hh:mm"/"-hh:mm" or nothing.
  [[nodiscard]] static std::optional<DateTimeReading> ParseRoundTrip(std::string_view text);
  // ISO 8601 as the JSON writer writes it: zero to seven fraction digits, then "Z", an offset or nothing.
  [[nodiscard]] static std::optional<DateTimeReading> ParseIso(std::string_view text);
};

}  // namespace TW::RH::CoreLogic::TimeManagement
