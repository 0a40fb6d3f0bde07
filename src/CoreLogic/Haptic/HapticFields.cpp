// The field lists of Haptic's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Haptic/HapticManager.h"

namespace TW::RH::CoreLogic::Haptic {

const TW::RH::Common::Json::Fields<HapticManagerState>& HapticManagerState::JsonFields() {
  static const auto fields = TW::RH::Common::Json::MakeFields<HapticManagerState>(
      TW::RH::Common::Json::Field("Enabled", &HapticManagerState::Enabled));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Haptic
