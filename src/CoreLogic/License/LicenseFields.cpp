// The field lists of License's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/License/LicenseManager.h"

namespace TW::RH::CoreLogic::License {

const TW::RH::Common::Json::Fields<LicenseState>& LicenseState::JsonFields() {
  static const auto fields = TW::RH::Common::Json::MakeFields<LicenseState>(
      TW::RH::Common::Json::Field("IsAgree", &LicenseState::IsAgree));
  return fields;
}

}  // namespace TW::RH::CoreLogic::License
