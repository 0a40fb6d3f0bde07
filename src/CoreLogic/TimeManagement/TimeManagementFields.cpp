// The field lists of TimeManagement's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/TimeManagement/TimeManagerState.h"
#include "CoreLogic/TimeManagement/Timestamp.h"

namespace TW::RH::CoreLogic::TimeManagement {

// _nextRestoreTime is a bare integer, while the other members are Timestamps and nest, so a total
// of one minute is written as {"value": 60000}.
const Json::Fields<TimeManagerState>& TimeManagerState::JsonFields() {
  using namespace Json;
  using S = TimeManagerState;
  // The keys are literals separate from the member names: renaming a member leaves old saves
  // readable, while changing a key cuts off the values saved under it.
  static const auto fields = MakeFields<S>(
      Field("_nextRestoreTime", &S::_nextRestoreTime), Field("TotalGameTime", &S::TotalGameTime),
      Field("TotalArenaGameTime", &S::TotalArenaGameTime),
      Field("LastSendedLifetime", &S::LastSendedLifetime),
      Field("LastSentArenaLifetime", &S::LastSentArenaLifetime), Field("ClockHighWater", &S::ClockHighWater));
  return fields;
}

const Json::Fields<Timestamp>& Timestamp::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<Timestamp>(Field("value", &Timestamp::value));
  return fields;
}

}  // namespace TW::RH::CoreLogic::TimeManagement
