// The field lists of Achievements's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Achievements/AchievementData.h"
#include "CoreLogic/Achievements/AchievementHolder.h"
#include "CoreLogic/Achievements/AchievementManagerState.h"

namespace TW::RH::CoreLogic::Achievements {

const Json::Fields<AchievementManagerState>& AchievementManagerState::JsonFields() {
  using namespace Json;
  using S = AchievementManagerState;
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid; the language runs this initialization once even when several threads call.
  static const auto fields =
      MakeFields<S>(Field("CurrentAchievementProgress", &S::CurrentAchievementProgress));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Achievements

namespace TW::RH::CoreLogic::Achievements {

const Json::Fields<AchievementData>& AchievementData::JsonFields() {
  using namespace Json;
  using D = AchievementData;
  // The two enums are handled differently: CurrencyType is given EnumByNumber, while
  // GameStatistics has no override.
  static const auto fields =
      MakeFields<D>(Field("GameStatistics", &D::GameStatistics),
                    Field("CurrencyType", &D::CurrencyType, EnumByNumber<Currency::CurrencyType>()),
                    Field("CurrencyByRequirement", &D::CurrencyByRequirement),
                    Field("LocalizationKey", &D::LocalizationKey));
  return fields;
}

const Json::Fields<AchievementHolder>& AchievementHolder::JsonFields() {
  using namespace Json;
  using H = AchievementHolder;
  // The keys are spelled apart from the members, so renaming a member leaves the JSON alone, but a
  // changed key no longer matches goals saved under the old one. RewardType uses the same enum
  // form as the definition's CurrencyType, from which it is filled.
  static const auto fields =
      MakeFields<H>(Field("Id", &H::Id), Field("Achievement", &H::Achievement),
                    Field("RequiredAmount", &H::RequiredAmount), Field("IsRewardTaken", &H::IsRewardTaken),
                    Field("RewardType", &H::RewardType, EnumByNumber<Currency::CurrencyType>()),
                    Field("RewardAmount", &H::RewardAmount), Field("Parameter", &H::Parameter),
                    Field("IsTaskStarted", &H::IsTaskStarted), Field("IsTaskCompleted", &H::IsTaskCompleted));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Achievements
