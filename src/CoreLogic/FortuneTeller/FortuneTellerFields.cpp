// The field lists of FortuneTeller's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/FortuneTeller/FortuneTellerData.h"
#include "CoreLogic/FortuneTeller/FortuneTellerManager.h"

namespace TW::RH::CoreLogic::FortuneTeller {

const Json::Fields<FortuneTellerData>& FortuneTellerData::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<FortuneTellerData>(Field("adMaxSpecialRewards", &FortuneTellerData::ADMaxSpecialRewards));
  return fields;
}

const Json::Fields<FortuneTellerState>& FortuneTellerState::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<FortuneTellerState>(Field("ADSpecialRewards", &FortuneTellerState::ADSpecialRewards));
  return fields;
}

}  // namespace TW::RH::CoreLogic::FortuneTeller
