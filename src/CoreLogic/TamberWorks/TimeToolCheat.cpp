/*
 * Changes the hour shift stored in the clock it is given, by adding to it or clearing it.
 */
#include "CoreLogic/TamberWorks/TimeToolCheat.h"

#include <limits>

namespace TamberWorks::TimeToolCheat {

void CheatsAppendTime(TW::RH::CoreLogic::TimeManagement::TimeTool& timeTool, int32_t hours) {
  // Summed in 64 bits because adding two int32_t values can overflow, which is undefined.
  const int64_t sum = static_cast<int64_t>(timeTool.GetAppendedTime()) + hours;
  const bool fits = sum >= std::numeric_limits<int32_t>::min() && sum <= std::numeric_limits<int32_t>::max();
  timeTool.SetAppendedTime(fits ? static_cast<int32_t>(sum) : std::numeric_limits<int32_t>::max());
}

void CheatsResetTime(TW::RH::CoreLogic::TimeManagement::TimeTool& timeTool) {
  timeTool.SetAppendedTime(0);
}

}  // namespace TamberWorks::TimeToolCheat
