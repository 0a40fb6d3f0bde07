// The login rewards' block of the definitions document: the regular track's weekly reset and day change
// time, and the day tables of the start track (days 1 to 14) and the regular track (days 1 to 7). Checked
// when read (Defaults::Validation::DefinitionsValidator): a row outside its track's days or repeating a day
// is reported and left out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/Defaults/Validation/DefinitionsValidator.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::DailyRewards::Data {

struct DailyRewardsCommonData {
  // 0 Sunday to 6 Saturday.
  int32_t ResetDayOfWeek = 1;
  // UTC "HH:mm:ss" of the regular day change and of the weekly reset.
  std::string NextDayTime = "00:00:00";

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = DailyRewardsCommonData;
    static const auto fields =
        MakeFields<D>(Field("resetDayOfWeek", &D::ResetDayOfWeek), Field("nextDayTime", &D::NextDayTime));
    return fields;
  }
};

struct DailyRewardsDaysData {
  int32_t DayNumber = 0;
  Rewards::RewardTable Rewards;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = DailyRewardsDaysData;
    static const auto fields = MakeFields<D>(Field("dayNumber", &D::DayNumber), Field("rewards", &D::Rewards));
    return fields;
  }
};

class DailyRewardsDataContainer : public Defaults::Data::IDefinition {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::DailyRewardsDataContainer;
  static constexpr int32_t StartDayCount = 14;
  static constexpr int32_t RegularDayCount = 7;

  DailyRewardsCommonData Common;
  std::vector<DailyRewardsDaysData> StartDays;
  std::vector<DailyRewardsDaysData> RegularDays;
  // Seconds after UTC midnight of Common.NextDayTime (midnight when it did not parse).
  int32_t NextDaySeconds = 0;
  std::vector<Defaults::Validation::DefinitionIssue> Issues;

  void AfterJsonRead();

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using C = DailyRewardsDataContainer;
    static const auto fields = MakeFields<C>(Field("common", &C::common_), Field("startDays", &C::startDays_),
                                             Field("regularDays", &C::regularDays_));
    return fields;
  }

 private:
  std::optional<DailyRewardsCommonData> common_;
  std::optional<std::vector<DailyRewardsDaysData>> startDays_;
  std::optional<std::vector<DailyRewardsDaysData>> regularDays_;
};

}  // namespace TW::RH::CoreLogic::DailyRewards::Data
