// The field lists of RateUs's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Configurations/StoreUrlOption.h"
#include "CoreLogic/RateUs/Data/RateUsData.h"
#include "CoreLogic/RateUs/RateUsState.h"

namespace TW::RH::CoreLogic::RateUs::Data {

// The list is built on the first call and kept in a function-local static, so the returned
// reference stays valid for later callers.
const Json::Fields<RateUsData>& RateUsData::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<RateUsData>(Field("google_play_id", &RateUsData::GooglePlayId),
                                                    Field("app_store_id", &RateUsData::AppStoreId));
  return fields;
}

}  // namespace TW::RH::CoreLogic::RateUs::Data

namespace TW::RH::CoreLogic::RateUs {

const Json::Fields<RateUsState>& RateUsState::JsonFields() {
  using namespace Json;
  // These keys are the saved form of the state, so renaming one would leave values already stored
  // under the old key unread. LastShowWindow names a converter because it is a date.
  static const auto fields = MakeFields<RateUsState>(
      Field("Status", &RateUsState::Status), Field("LowRateCount", &RateUsState::LowRateCount),
      Field("LaterCount", &RateUsState::LaterCount),
      Field("LastShowWindow", &RateUsState::LastShowWindow, IsoDateTimeConverter{}));
  return fields;
}

}  // namespace TW::RH::CoreLogic::RateUs
