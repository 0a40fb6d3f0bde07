/*
 * Adds fractional seconds to a time point as milliseconds: 1.5 seconds adds 1500.
 */
#include "CoreLogic/TimeManagement/Timestamp.h"

#include "Common/MathUtils.h"

namespace TW::RH::CoreLogic::TimeManagement {

Timestamp Timestamp::AddSeconds(double seconds) const {
  return *this + Timestamp(TW::RH::Common::ClampToInt64(seconds * 1000.0));
}

}  // namespace TW::RH::CoreLogic::TimeManagement
