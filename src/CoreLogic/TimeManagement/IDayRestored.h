// The daily restore that managers with daily counters follow: a notification raised on the tick at which
// the game clock passes the next restore time. The time manager implements it.
#pragma once

#include "Common/Signal.h"

namespace TW::RH::CoreLogic::TimeManagement {

class IDayRestored {
 public:
  virtual ~IDayRestored() = default;
  [[nodiscard]] virtual Signal<>& DayRestoredSignal() = 0;
};

}  // namespace TW::RH::CoreLogic::TimeManagement
