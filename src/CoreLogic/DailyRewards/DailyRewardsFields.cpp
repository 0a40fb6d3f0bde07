// The field lists of DailyRewards's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/DailyRewards/DailyRewardsStates.h"
#include "CoreLogic/DailyRewards/Data/DailyRewardsDataContainer.h"

namespace TW::RH::CoreLogic::DailyRewards {

// The list is built on the first call and kept for the life of the program, so the returned
// reference stays valid. The keys of both state records are spelled like their members, but they
// are separate strings: renaming a member leaves the JSON as it is, while changing a key stops it
// matching records already saved.
const Json::Fields<DailyRewardsStartState>& DailyRewardsStartState::JsonFields() {
  using namespace Json;
  using S = DailyRewardsStartState;
  static const auto fields = MakeFields<S>(Field("LastGettingRewardTime", &S::LastGettingRewardTime),
                                           Field("NextDayNumber", &S::NextDayNumber));
  return fields;
}

// Starts with the same two fields as the start track, which DailyRewardsManagerBase uses on
// whichever state it is given: it stamps LastGettingRewardTime at a claim and reads NextDayNumber.
const Json::Fields<DailyRewardsRegularState>& DailyRewardsRegularState::JsonFields() {
  using namespace Json;
  using S = DailyRewardsRegularState;
  static const auto fields = MakeFields<S>(
      Field("LastGettingRewardTime", &S::LastGettingRewardTime), Field("NextDayNumber", &S::NextDayNumber),
      Field("CurrentRewardDay", &S::CurrentRewardDay), Field("NextRewardDay", &S::NextRewardDay),
      Field("LastNewDayEvent", &S::LastNewDayEvent), Field("NextResetDay", &S::NextResetDay));
  return fields;
}

}  // namespace TW::RH::CoreLogic::DailyRewards

namespace TW::RH::CoreLogic::DailyRewards::Data {

const Json::Fields<DailyRewardsCommonData>& DailyRewardsCommonData::JsonFields() {
  using namespace Json;
  using D = DailyRewardsCommonData;
  static const auto fields =
      MakeFields<D>(Field("resetDayOfWeek", &D::ResetDayOfWeek), Field("nextDayTime", &D::NextDayTime));
  return fields;
}

// FillDays uses dayNumber as the key of the manager's day table, so of two rows with the same
// number the later one wins.
const Json::Fields<DailyRewardsDaysData>& DailyRewardsDaysData::JsonFields() {
  using namespace Json;
  using D = DailyRewardsDaysData;
  static const auto fields = MakeFields<D>(Field("dayNumber", &D::DayNumber), Field("rewards", &D::Rewards));
  return fields;
}

// The keys fill the members with a trailing underscore.
const Json::Fields<DailyRewardsDataContainer>& DailyRewardsDataContainer::JsonFields() {
  using namespace Json;
  using C = DailyRewardsDataContainer;
  static const auto fields = MakeFields<C>(Field("common", &C::common_), Field("startDays", &C::startDays_),
                                           Field("regularDays", &C::regularDays_));
  return fields;
}

}  // namespace TW::RH::CoreLogic::DailyRewards::Data
