// The field lists of Meta's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Chapters/StageRewardData.h"
#include "CoreLogic/Meta/StageReward/StageRewardManager.h"
#include "CoreLogic/Meta/TimeReward/TimeRewardData.h"
#include "CoreLogic/Meta/TimeReward/TimeRewardManager.h"
#include "CoreLogic/Meta/TimeReward/TimeRewardSettingsData.h"

namespace TW::RH::CoreLogic::Meta::StageReward {

// Both members are listed because the saved record holds only what has a field here; one left out
// would be back at its default after a load.
const Json::Fields<StageRewardState>& StageRewardState::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<StageRewardState>(Field("CollectedRewards", &StageRewardState::CollectedRewards),
                                   Field("ViewedRewardsCount", &StageRewardState::ViewedRewardsCount));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Meta::StageReward

namespace TW::RH::CoreLogic::Meta::TimeReward {

const Json::Fields<TimeRewardData>& TimeRewardData::JsonFields() {
  using namespace Json;
  // No key is added: the entry reads exactly the weighted base's fields, retyped for
  // TimeRewardData.
  static const auto fields = Extend<TimeRewardData>(Common::Data::WeightedEntity::JsonFields());
  return fields;
}

const Json::Fields<TimeRewardItems>& TimeRewardItems::JsonFields() {
  using namespace Json;
  using I = TimeRewardItems;
  // These keys sit inside the saved state, under its Items key, so changing one affects existing
  // saves and not just definitions.
  static const auto fields = MakeFields<I>(Field("soft_currency", &I::SoftCurrencyAmount),
                                           Field("hero_progress_currency", &I::HeroProgressCurrencyAmount),
                                           Field("materials", &I::Materials));
  return fields;
}

const Json::Fields<TimeRewardState>& TimeRewardState::JsonFields() {
  using namespace Json;
  using S = TimeRewardState;
  // Items is written as a nested object through the TimeRewardItems list, while the two float
  // counters stay beside it; TimeRewardItems::Reset therefore does not touch them.
  static const auto fields = MakeFields<S>(
      Field("TakeTimeStamp", &S::TakeTimeStamp), Field("LastWaitCheckTime", &S::LastWaitCheckTime),
      Field("Items", &S::Items), Field("ScrollsDroped", &S::ScrollsDroped),
      Field("HeroProgressCurrencyDropped", &S::HeroProgressCurrencyDropped));
  return fields;
}

const Json::Fields<TimeRewardSettingsData>& TimeRewardSettingsData::JsonFields() {
  using namespace Json;
  using D = TimeRewardSettingsData;
  // The three values are stored in seconds. Their Timestamp forms are computed on each call and
  // have no key, so the two cannot drift apart.
  static const auto fields =
      MakeFields<D>(Field("min_take_time", &D::MinTakeTime), Field("drop_period", &D::DropPeriod),
                    Field("max_take_time", &D::MaxTakeTime));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Meta::TimeReward
