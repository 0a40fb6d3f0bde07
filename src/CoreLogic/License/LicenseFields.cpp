// The field lists of License's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/License/LicenseManager.h"

namespace TW::RH::CoreLogic::License {

const Json::Fields<LicenseState>& LicenseState::JsonFields() {
  static const auto fields = Json::MakeFields<LicenseState>(Json::Field("IsAgree", &LicenseState::IsAgree));
  return fields;
}

}  // namespace TW::RH::CoreLogic::License
