// The field lists of ReturnReward's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/ReturnReward/ReturnRewardData.h"
#include "CoreLogic/ReturnReward/ReturnRewardManager.h"

namespace TW::RH::CoreLogic::ReturnReward {

const Json::Fields<ReturnRewardData>& ReturnRewardData::JsonFields() {
  using namespace Json;
  using D = ReturnRewardData;
  static const auto fields =
      MakeFields<D>(Field("_name", &D::_name), Field("_packId", &D::_packId), Field("_time", &D::_time));
  return fields;
}

const Json::Fields<ReturnRewardManagerState>& ReturnRewardManagerState::JsonFields() {
  using namespace Json;
  using S = ReturnRewardManagerState;
  static const auto fields =
      MakeFields<S>(Field("LastVisit", &S::LastVisit), Field("SelectedData", &S::SelectedData));
  return fields;
}

}  // namespace TW::RH::CoreLogic::ReturnReward
