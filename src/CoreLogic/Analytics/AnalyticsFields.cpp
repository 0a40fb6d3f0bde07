// The field lists of Analytics's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Analytics/Data/AnalyticsDataContainer.h"

namespace TW::RH::CoreLogic::Analytics::Data {

const Json::Fields<DevToDevCommonData>& DevToDevCommonData::JsonFields() {
  using namespace Json;
  using D = DevToDevCommonData;
  static const auto fields =
      MakeFields<D>(Field("IsEnabled", &D::IsEnabled), Field("SendCustomEvents", &D::SendCustomEvents),
                    Field("SendAdRevenueEvents", &D::SendAdRevenueEvents),
                    Field("SendRevenueEvents", &D::SendRevenueEvents));
  return fields;
}

const Json::Fields<AnalyticsDataContainer>& AnalyticsDataContainer::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<AnalyticsDataContainer>(
      Field("DevToDevCommonData", &AnalyticsDataContainer::DevToDevCommonData));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Analytics::Data
