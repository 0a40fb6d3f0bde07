// The field lists of Analytics's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Analytics/Data/AnalyticsDataContainer.h"

namespace TW::RH::CoreLogic::Analytics::Data {

const TW::RH::Common::Json::Fields<DevToDevCommonData>& DevToDevCommonData::JsonFields() {
  using namespace TW::RH::Common::Json;
  using D = DevToDevCommonData;
  static const auto fields =
      MakeFields<D>(Field("IsEnabled", &D::IsEnabled), Field("SendCustomEvents", &D::SendCustomEvents),
                    Field("SendAdRevenueEvents", &D::SendAdRevenueEvents),
                    Field("SendRevenueEvents", &D::SendRevenueEvents));
  return fields;
}

const TW::RH::Common::Json::Fields<AnalyticsDataContainer>& AnalyticsDataContainer::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = MakeFields<AnalyticsDataContainer>(
      Field("DevToDevCommonData", &AnalyticsDataContainer::DevToDevCommonData));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Analytics::Data
