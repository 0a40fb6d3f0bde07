// The field lists of AdaptiveRV's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/AdaptiveRV/AdaptiveRVState.h"
#include "CoreLogic/AdaptiveRV/Data/AdaptiveRVDataContainer.h"
#include "CoreLogic/AdaptiveRV/Data/SimpleAdvertisingRewardSettingsData.h"

namespace TW::RH::CoreLogic::AdaptiveRV {

const Json::Fields<AdaptiveRVState::RvStageState>& AdaptiveRVState::RvStageState::JsonFields() {
  using namespace Json;
  using S = RvStageState;
  // Only Cooldown is given a default here, 0. cooldownNoAds_ has no key: when the manager has
  // definitions, it fills that member after a load and overwrites the Cooldown of the simple and
  // adaptive stages at the same point.
  static const auto fields =
      MakeFields<S>(Field("TypeOfRv", &S::TypeOfRv), Field("NumberOfRefusing", &S::NumberOfRefusing),
                    Field("Cooldown", &S::Cooldown).Default(0));
  return fields;
}

const Json::Fields<AdaptiveRVState>& AdaptiveRVState::JsonFields() {
  using namespace Json;
  using S = AdaptiveRVState;
  // CurrentStageState is listed, but the manager sets its type back to Simple after a load, so
  // pacing resumes at the simple stage whatever was saved.
  static const auto fields = MakeFields<S>(
      Field("SimpleStage", &S::SimpleStage), Field("AdaptiveStage", &S::AdaptiveStage),
      Field("CurrentStageState", &S::CurrentStageState), Field("NumberOfPasses", &S::NumberOfPasses));
  return fields;
}

}  // namespace TW::RH::CoreLogic::AdaptiveRV

namespace TW::RH::CoreLogic::AdaptiveRV::Data {

const Json::Fields<AdaptiveRVCommonData>& AdaptiveRVCommonData::JsonFields() {
  using namespace Json;
  using D = AdaptiveRVCommonData;
  // The manager multiplies the four cooldowns by 1000 before use, so 30 here becomes 30000, while
  // DisplayingAdvertiseRewardSec is passed on as written.
  static const auto fields =
      MakeFields<D>(Field("Cooldown_1", &D::Cooldown_1), Field("Cooldown_1_NoAds", &D::Cooldown_1_NoAds),
                    Field("Cooldown_2", &D::Cooldown_2), Field("Cooldown_2_NoAds", &D::Cooldown_2_NoAds),
                    Field("DisplayingAdvertiseRewardSec", &D::DisplayingAdvertiseRewardSec));
  return fields;
}

const Json::Fields<AdaptiveRVConditions>& AdaptiveRVConditions::JsonFields() {
  using namespace Json;
  using D = AdaptiveRVConditions;
  // The key conditionType fills ActionType, the one name here that differs by more than case. For
  // a row that counts passes, the manager parses CompareId as the name of a TypeReward and throws
  // when none matches.
  static const auto fields =
      MakeFields<D>(Field("id", &D::id), Field("conditionType", &D::ActionType),
                    Field("compareId", &D::CompareId), Field("compareCounter", &D::CompareCounter),
                    Field("compareType", &D::CompareType), Field("andOrOrType", &D::AndOrOrType));
  return fields;
}

const Json::Fields<AdaptivePVPoolData>& AdaptivePVPoolData::JsonFields() {
  using namespace Json;
  using D = AdaptivePVPoolData;
  // The numbers in rvsByChance act as relative weights: the manager draws against their sum, so
  // they need not add up to 1 or 100.
  static const auto fields = MakeFields<D>(Field("id", &D::id), Field("rvsByChance", &D::rvsByChance));
  return fields;
}

const Json::Fields<AdaptiveRVDataRow>& AdaptiveRVDataRow::JsonFields() {
  using namespace Json;
  using D = AdaptiveRVDataRow;
  static const auto fields =
      MakeFields<D>(Field("id", &D::id), Field("RewardType", &D::RewardType), Field("Amount", &D::Amount));
  return fields;
}

const Json::Fields<AdaptiveRVDataContainer>& AdaptiveRVDataContainer::JsonFields() {
  using namespace Json;
  using C = AdaptiveRVDataContainer;
  // The last three keys fill plain row members. The manager reads RvData, Conditions and PoolData
  // instead, and these have no key here, so this list alone does not set them.
  static const auto fields =
      MakeFields<C>(Field("commonData", &C::CommonData),
                    Field("simpleAdvertisingRewardSettingsData", &C::SimpleAdvertisingRewardSettingsData),
                    Field("data", &C::dataRows_), Field("conditions", &C::conditionRows_),
                    Field("poolData", &C::poolRows_));
  return fields;
}

const Json::Fields<SimpleAdvertisingRewardSettingsData>& SimpleAdvertisingRewardSettingsData::JsonFields() {
  using namespace Json;
  using S = SimpleAdvertisingRewardSettingsData;
  // These keys match their members letter for letter, while the container's keys start in lower
  // case.
  static const auto fields =
      MakeFields<S>(Field("AutoChangeCurrencyType", &S::AutoChangeCurrencyType),
                    Field("MultiplierFromSubscription", &S::MultiplierFromSubscription),
                    Field("MultiplierFromMaxAverageSoftCurrency", &S::MultiplierFromMaxAverageSoftCurrency),
                    Field("BaseSoftAmount", &S::BaseSoftAmount),
                    Field("PercentFromTheSpentCurrencyForHard", &S::PercentFromTheSpentCurrencyForHard),
                    Field("BaseHardAmount", &S::BaseHardAmount));
  return fields;
}

}  // namespace TW::RH::CoreLogic::AdaptiveRV::Data
