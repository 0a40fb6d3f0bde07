// The settings of the idle time reward, in seconds, with their millisecond forms.
#pragma once

#include <cstdint>

#include "Common/Json/Fields.h"
#include "CoreLogic/TimeManagement/Timestamp.h"

namespace TW::RH::CoreLogic::Meta::TimeReward {

struct TimeRewardSettingsData {
  int64_t MinTakeTime = 0;
  int64_t DropPeriod = 0;
  int64_t MaxTakeTime = 0;

  [[nodiscard]] TimeManagement::Timestamp MinTakeTimestamp() const {
    return TimeManagement::Timestamp::FromSeconds(MinTakeTime);
  }
  [[nodiscard]] TimeManagement::Timestamp DropPeriodTimestamp() const {
    return TimeManagement::Timestamp::FromSeconds(DropPeriod);
  }
  [[nodiscard]] TimeManagement::Timestamp MaxTakeTimestamp() const {
    return TimeManagement::Timestamp::FromSeconds(MaxTakeTime);
  }

  // Keys: CoreLogic/Meta/MetaFields.cpp
  static const Json::Fields<TimeRewardSettingsData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Meta::TimeReward
