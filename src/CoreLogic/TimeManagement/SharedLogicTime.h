// The game clock's time source: the device clock, or a fixed value while locked.
#pragma once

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
    return timeLocked_ ? lockedTimeValue_ : SharedTime::GetTimestamp();
  }

 private:
  bool timeLocked_ = false;
  int64_t lockedTimeValue_ = 0;
};

}  // namespace TW::RH::CoreLogic::TimeManagement
