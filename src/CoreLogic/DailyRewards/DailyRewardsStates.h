// The saved records of the two login reward tracks: when a reward was last taken and which day the next
// claim pays; the regular track also keeps its day boundaries and its next weekly reset.
#pragma once

#include <cstdint>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/TimeManagement/Timestamp.h"

namespace TW::RH::CoreLogic::DailyRewards {

struct DailyRewardsStartState : StateLoading::JsonState<DailyRewardsStartState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.DailyRewards.DailyRewardsStartState";

  TimeManagement::Timestamp LastGettingRewardTime;
  int32_t NextDayNumber = 1;

  // Keys: CoreLogic/DailyRewards/DailyRewardsFields.cpp
  static const Json::Fields<DailyRewardsStartState>& JsonFields();
};

struct DailyRewardsRegularState : StateLoading::JsonState<DailyRewardsRegularState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.DailyRewards.DailyRewardsRegularState";

  TimeManagement::Timestamp LastGettingRewardTime;
  int32_t NextDayNumber = 1;
  TimeManagement::Timestamp CurrentRewardDay;
  TimeManagement::Timestamp NextRewardDay;
  TimeManagement::Timestamp LastNewDayEvent;
  TimeManagement::Timestamp NextResetDay;

  // Keys: CoreLogic/DailyRewards/DailyRewardsFields.cpp
  static const Json::Fields<DailyRewardsRegularState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::DailyRewards
