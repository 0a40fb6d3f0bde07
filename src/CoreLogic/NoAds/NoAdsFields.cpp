// The field lists of NoAds's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/NoAds/Data/NoAdsCommonData.h"
#include "CoreLogic/NoAds/Data/NoAdsStoreEntity.h"
#include "CoreLogic/NoAds/NoAdsManager.h"

namespace TW::RH::CoreLogic::NoAds::Data {

const Json::Fields<NoAdsCommonData>& NoAdsCommonData::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<NoAdsCommonData>(Field("isActive", &NoAdsCommonData::IsActive));
  return fields;
}

const Json::Fields<NoAdsStoreEntity>& NoAdsStoreEntity::JsonFields() {
  using namespace Json;
  static const auto fields = Extend<NoAdsStoreEntity>(Shop::Data::StoreEntityFields());
  return fields;
}

}  // namespace TW::RH::CoreLogic::NoAds::Data

namespace TW::RH::CoreLogic::NoAds {

const Json::Fields<NoAdsManagerState>& NoAdsManagerState::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<NoAdsManagerState>(Field("IsActive", &NoAdsManagerState::IsActive));
  return fields;
}

}  // namespace TW::RH::CoreLogic::NoAds
