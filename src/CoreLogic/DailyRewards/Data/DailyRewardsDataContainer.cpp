/*
 * Turns the optional blocks read from JSON into plain public tables, with defaults for absent
 * ones, then validates the result.
 */
#include "CoreLogic/DailyRewards/Data/DailyRewardsDataContainer.h"

namespace TW::RH::CoreLogic::DailyRewards::Data {

void DailyRewardsDataContainer::AfterJsonRead() {
  Common = common_.value_or(DailyRewardsCommonData{});
  StartDays = startDays_.value_or(std::vector<DailyRewardsDaysData>{});
  RegularDays = regularDays_.value_or(std::vector<DailyRewardsDaysData>{});
  common_.reset();
  startDays_.reset();
  regularDays_.reset();
  // Runs last because it checks the filled tables.
  Issues = Defaults::Validation::DefinitionsValidator::Check(*this);
}

}  // namespace TW::RH::CoreLogic::DailyRewards::Data
