// The saved record of play time and the daily restore: when the next restore is due, and how much has
// been played in total and in the arena, with the totals last reported; and the highest clock time seen,
// below which the game clock never reads again.
#pragma once

#include <cstdint>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/TimeManagement/Timestamp.h"

namespace TW::RH::CoreLogic::TimeManagement {

struct TimeManagerState : StateLoading::JsonState<TimeManagerState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.TimeManagement.TimeManagerState";
  static constexpr int64_t kDayMilliseconds = 86400000;

  // A record read back from JSON takes every member from its key.
  TimeManagerState() = default;
  // A first launch at `timestamp` (milliseconds since 1970 UTC): the first restore a day later.
  explicit TimeManagerState(int64_t timestamp) : _nextRestoreTime(timestamp + kDayMilliseconds) {}

  [[nodiscard]] Timestamp NextRestoreTime() const { return Timestamp(_nextRestoreTime); }
  void SetNextRestoreTime(Timestamp value) { _nextRestoreTime = value.value; }

  int64_t _nextRestoreTime = 0;
  Timestamp TotalGameTime;
  Timestamp TotalArenaGameTime;
  Timestamp LastSendedLifetime;
  Timestamp LastSentArenaLifetime;
  // Absent from older saves: 0, no mark yet.
  Timestamp ClockHighWater;

  // Keys: CoreLogic/TimeManagement/TimeManagementFields.cpp
  static const Json::Fields<TimeManagerState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::TimeManagement
