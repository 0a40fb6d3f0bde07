// The field lists of ProVersion's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/ProVersion/ProVersionData.h"

namespace TW::RH::CoreLogic::ProVersion {

const Json::Fields<ProVersionData>& ProVersionData::JsonFields() {
  using namespace Json;
  static const auto fields = Extend<ProVersionData>(CoreLogic::Common::Data::Entity::JsonFields(),
                                                    Field("amount", &ProVersionData::Amount));
  return fields;
}

}  // namespace TW::RH::CoreLogic::ProVersion
