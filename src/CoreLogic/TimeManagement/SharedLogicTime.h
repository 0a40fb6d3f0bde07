// The game clock's time source: the device clock, or a fixed value while locked, never read below the
// highest time the time manager has seen (a clock set back reads as that time, so nothing dated reopens).
#pragma once

#include <algorithm>
#include <cstdint>

#include "CoreLogic/SharedTime.h"

namespace TW::RH::CoreLogic::TimeManagement {

class SharedLogicTime {
 public:
  void LockTime(int64_t value) {
    lockedTimeValue_ = value;
    timeLocked_ = true;
  }
  // The stored value stays.
  void UnlockTime() { timeLocked_ = false; }
  [[nodiscard]] bool IsLocked() const { return timeLocked_; }
  [[nodiscard]] int64_t GetTimeStamp() const {
    return std::max(timeLocked_ ? lockedTimeValue_ : SharedTime::GetTimestamp(), highWater_);
  }

  // Raises the mark; a lower value leaves it.
  void RaiseHighWater(int64_t value) { highWater_ = std::max(highWater_, value); }
  [[nodiscard]] int64_t HighWater() const { return highWater_; }

 private:
  int64_t highWater_ = 0;
  bool timeLocked_ = false;
  int64_t lockedTimeValue_ = 0;
};

}  // namespace TW::RH::CoreLogic::TimeManagement
