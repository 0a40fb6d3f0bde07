// The saved records of the two login reward tracks: when a reward was last taken and which day the next
// claim pays; the regular track also keeps its day boundaries and its next weekly reset.
#pragma once

#include <cstdint>
#include <string_view>

#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/TimeManagement/Timestamp.h"

namespace TW::RH::CoreLogic::DailyRewards {

struct DailyRewardsStartState : StateLoading::JsonState<DailyRewardsStartState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.DailyRewards.DailyRewardsStartState";

  TimeManagement::Timestamp LastGettingRewardTime;
  int32_t NextDayNumber = 1;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = DailyRewardsStartState;
    static const auto fields = MakeFields<S>(Field("LastGettingRewardTime", &S::LastGettingRewardTime),
                                             Field("NextDayNumber", &S::NextDayNumber));
    return fields;
  }
};

struct DailyRewardsRegularState : StateLoading::JsonState<DailyRewardsRegularState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.DailyRewards.DailyRewardsRegularState";

  TimeManagement::Timestamp LastGettingRewardTime;
  int32_t NextDayNumber = 1;
  TimeManagement::Timestamp CurrentRewardDay;
  TimeManagement::Timestamp NextRewardDay;
  TimeManagement::Timestamp LastNewDayEvent;
  TimeManagement::Timestamp NextResetDay;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = DailyRewardsRegularState;
    static const auto fields = MakeFields<S>(
        Field("LastGettingRewardTime", &S::LastGettingRewardTime), Field("NextDayNumber", &S::NextDayNumber),
        Field("CurrentRewardDay", &S::CurrentRewardDay), Field("NextRewardDay", &S::NextRewardDay),
        Field("LastNewDayEvent", &S::LastNewDayEvent), Field("NextResetDay", &S::NextResetDay));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::DailyRewards
