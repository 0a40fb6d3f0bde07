// Calendar date-time to game timestamp and back.
#pragma once

#include <chrono>

#include "CoreLogic/TimeManagement/Timestamp.h"

namespace TW::RH::CoreLogic::TimeManagement {

struct Utils {
  // Milliseconds since 1970 UTC of a UTC date-time.
  [[nodiscard]] static Timestamp ToTimestamp(DateTime utc) {
    return Timestamp(utc.time_since_epoch().count());
  }
  // A date-time in the device's local time: its offset from UTC is taken off first.
  [[nodiscard]] static Timestamp ToTimestamp(std::chrono::local_time<std::chrono::milliseconds> local);
  // The device's local date-time at a time point: its offset from UTC at that moment is added.
  [[nodiscard]] static std::chrono::local_time<std::chrono::milliseconds> ToLocalTime(Timestamp utc);
};

}  // namespace TW::RH::CoreLogic::TimeManagement
