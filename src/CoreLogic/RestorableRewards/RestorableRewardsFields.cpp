// The field lists of RestorableRewards's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/RestorableRewards/RestorablePackData.h"
#include "CoreLogic/RestorableRewards/RestorableRewardsManager.h"

namespace TW::RH::CoreLogic::RestorableRewards {

const Json::Fields<RestorablePackData>& RestorablePackData::JsonFields() {
  using namespace Json;
  using D = RestorablePackData;
  // The leading underscores are part of the keys, so they must stay even if the members are
  // renamed.
  static const auto fields =
      MakeFields<D>(Field("_category", &D::_category), Field("_packs", &D::_packs), Field("_name", &D::_name),
                    Field("_restoreTime", &D::_restoreTime));
  return fields;
}

const Json::Fields<RestorableRewardsManagerState>& RestorableRewardsManagerState::JsonFields() {
  using namespace Json;
  using S = RestorableRewardsManagerState;
  // TimeLeftByCategories holds the timestamp in milliseconds at which a category is next due, not
  // a remaining duration. PacksStateByCategory is keyed by pack id, despite its name, so a pack's
  // state is found without knowing its category.
  static const auto fields = MakeFields<S>(Field("FirstPurchasePackTaken", &S::FirstPurchasePackTaken),
                                           Field("TimeLeftByCategories", &S::TimeLeftByCategories),
                                           Field("PacksStateByCategory", &S::PacksStateByCategory));
  return fields;
}

}  // namespace TW::RH::CoreLogic::RestorableRewards
