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

#include "Common/Json/Fields.h"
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

  // Keys: CoreLogic/DailyRewards/DailyRewardsFields.cpp
  static const Json::Fields<DailyRewardsCommonData>& JsonFields();
};

struct DailyRewardsDaysData {
  int32_t DayNumber = 0;
  Rewards::RewardTable Rewards;

  // Keys: CoreLogic/DailyRewards/DailyRewardsFields.cpp
  static const Json::Fields<DailyRewardsDaysData>& JsonFields();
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

  // Keys: CoreLogic/DailyRewards/DailyRewardsFields.cpp
  static const Json::Fields<DailyRewardsDataContainer>& JsonFields();

 private:
  std::optional<DailyRewardsCommonData> common_;
  std::optional<std::vector<DailyRewardsDaysData>> startDays_;
  std::optional<std::vector<DailyRewardsDaysData>> regularDays_;
};

}  // namespace TW::RH::CoreLogic::DailyRewards::Data
