// The field lists of Quality's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "ScenicLogic/Quality/State/QualityState.h"

namespace TW::RH::ScenicLogic::Quality::State {

const Json::Fields<QualityState>& QualityState::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<QualityState>(
      Field("QualityLevel", &QualityState::QualityLevel, EnumByNumber<QualitySetting>()));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Quality::State
