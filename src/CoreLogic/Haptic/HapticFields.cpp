// The field lists of Haptic's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Haptic/HapticManager.h"

namespace TW::RH::CoreLogic::Haptic {

const Json::Fields<HapticManagerState>& HapticManagerState::JsonFields() {
  static const auto fields =
      Json::MakeFields<HapticManagerState>(Json::Field("Enabled", &HapticManagerState::Enabled));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Haptic
