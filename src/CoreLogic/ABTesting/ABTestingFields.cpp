// The field lists of ABTesting's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/ABTesting/ABTestingData.h"

namespace TW::RH::CoreLogic::ABTesting {

const Json::Fields<ABTestingData>& ABTestingData::JsonFields() {
  using namespace Json;
  static const auto fields = Extend<ABTestingData>(Common::Data::Entity::JsonFields(),
                                                   Field("IsEnabled", &ABTestingData::IsEnabled));
  return fields;
}

}  // namespace TW::RH::CoreLogic::ABTesting
