#include "CoreLogic/DailyRewards/Data/DailyRewardsDataContainer.h"

#include <set>

#include <fmt/format.h>

#include "CoreLogic/DailyQuests/Data/DailyQuestData.h"
#include "CoreLogic/Debug.h"

namespace TW::RH::CoreLogic::DailyRewards::Data {

namespace {

std::vector<DailyRewardsDaysData> FirstOfEachDay(std::vector<DailyRewardsDaysData> rows, std::string_view record,
                                                 std::vector<Defaults::Validation::DefinitionIssue>& issues) {
  std::vector<DailyRewardsDaysData> kept;
  std::set<int32_t> days;
  for (auto& row : rows) {
    if (!days.insert(row.DayNumber).second) {
      issues.push_back({std::string(record), std::to_string(row.DayNumber),
                        fmt::format("dayNumber {} is given twice; the first row is kept", row.DayNumber)});
      continue;
    }
    kept.push_back(std::move(row));
  }
  return kept;
}

}  // namespace

void DailyRewardsDataContainer::AfterJsonRead() {
  Common = common_.value_or(DailyRewardsCommonData{});
  Issues.clear();
  StartDays = FirstOfEachDay(startDays_.value_or(std::vector<DailyRewardsDaysData>{}), "DailyRewardsStartDaysData",
                             Issues);
  RegularDays = FirstOfEachDay(regularDays_.value_or(std::vector<DailyRewardsDaysData>{}),
                               "DailyRewardsRegularDaysData", Issues);
  if (const auto seconds = DailyQuests::Data::DailyQuestCommonData::ParseResetTime(Common.NextDayTime)) {
    NextDaySeconds = *seconds;
  } else {
    NextDaySeconds = 0;
    Issues.push_back({"DailyRewardsCommonData", "common",
                      fmt::format("nextDayTime \"{}\" is not a time \"HH:mm:ss\"; days change at 00:00:00",
                                  Common.NextDayTime)});
  }
  common_.reset();
  startDays_.reset();
  regularDays_.reset();
  for (const auto& issue : Issues) Debug::LogError(issue.Message());
}

}  // namespace TW::RH::CoreLogic::DailyRewards::Data
