// The field lists of Fusion's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Fusion/FusionData.h"

namespace TW::RH::CoreLogic::Fusion {

const Json::Fields<FusionData>& FusionData::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<FusionData>(Field("from", &FusionData::From), Field("to", &FusionData::To));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Fusion
