// The device's local date and time: the game clock's source (without the developer hour shift) seen
// through a UTC offset or zone. The system's zone by default; the settings or a test may fix an offset,
// or give a zone of their own (a function from a UTC instant to its offset).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "CoreLogic/TimeManagement/SharedLogicTime.h"
#include "CoreLogic/TimeManagement/Timestamp.h"

namespace TW::RH::CoreLogic::TimeManagement {

using LocalDateTime = std::chrono::local_time<std::chrono::milliseconds>;

class LocalClock {
 public:
  // Milliseconds east of UTC at a UTC instant (milliseconds since 1970).
  using ZoneOffset = std::function<int64_t(int64_t utcMilliseconds)>;

  // The system's zone. `source` must not be null.
  explicit LocalClock(std::shared_ptr<const SharedLogicTime> source);
  // A fixed offset east of UTC.
  LocalClock(std::shared_ptr<const SharedLogicTime> source, std::chrono::minutes utcOffset);
  // A zone of the caller's; it must be callable.
  LocalClock(std::shared_ptr<const SharedLogicTime> source, ZoneOffset zone);

  // The local date-time now.
  [[nodiscard]] LocalDateTime Now() const { return ToLocal(Timestamp(source_->GetTimeStamp())); }
  [[nodiscard]] LocalDateTime ToLocal(Timestamp utc) const;
  // The instant a local date-time names. A time shown twice (clocks set back) is the earlier instant;
  // a time never shown (clocks set forward) is the first instant after the gap.
  [[nodiscard]] Timestamp ToUtc(LocalDateTime local) const;

  // The system zone's offset at an instant (localtime_r).
  [[nodiscard]] static int64_t SystemOffset(int64_t utcMilliseconds);

 private:
  std::shared_ptr<const SharedLogicTime> source_;
  ZoneOffset zone_;
};

}  // namespace TW::RH::CoreLogic::TimeManagement
