// The field lists of Aiming's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/Aiming/AimingLineController.h"
#include "ScenicLogic/Battle/Aiming/AimingSettings.h"
#include "ScenicLogic/Battle/Shooting/AssetReferenceConverter.h"

namespace TW::RH::ScenicLogic::Battle::Aiming {

// Only the renderer reference comes from JSON; the tween state and the tracking flag are runtime
// values and stay out of the list.
const Json::Fields<AimingLineController>& AimingLineController::JsonFields() {
  using namespace Json;
  // The static is built on the first call, so it does not depend on the order in which other
  // files' statics are initialised.
  static const auto fields =
      MakeFields<AimingLineController>(Field("_lineRenderer", &AimingLineController::lineRenderer_));
  return fields;
}

const Json::Fields<AimingSettings>& AimingSettings::JsonFields() {
  using namespace Json;
  // Each key is tied to its member here, so renaming a member leaves stored JSON readable as long
  // as the string stays.
  static const auto fields = MakeFields<AimingSettings>(Field("shot", &AimingSettings::shot),
                                                        Field("startdelay", &AimingSettings::startdelay),
                                                        Field("duration", &AimingSettings::duration));
  return fields;
}

const Json::Fields<AimingSequence>& AimingSequence::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<AimingSequence>(Field("AimingSettings", &AimingSequence::AimingSettings));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Aiming
