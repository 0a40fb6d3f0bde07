// The field lists of FortuneTeller's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "ScenicLogic/Battle/UI/FortuneTeller/FortuneWheelSpin.h"

namespace TW::RH::ScenicLogic::Battle::UI::FortuneTeller {

const Json::Fields<CurveKey>& CurveKey::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<CurveKey>(Field("time", &CurveKey::time), Field("value", &CurveKey::value));
  return fields;
}

const Json::Fields<FortuneTellerSettings>& FortuneTellerSettings::JsonFields() {
  using namespace Json;
  using S = FortuneTellerSettings;
  static const auto fields = MakeFields<S>(
      Field("circlesToRotate", &S::circlesToRotate), Field("brakingForce", &S::brakingForce),
      Field("rollTime", &S::rollTime), Field("raceTime", &S::raceTime), Field("raceCurve", &S::raceCurve));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::FortuneTeller
