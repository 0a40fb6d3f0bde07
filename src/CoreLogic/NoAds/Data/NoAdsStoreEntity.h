// The removal of advertisements as a store product.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Shop/Data/StoreEntity.h"

namespace TW::RH::CoreLogic::NoAds::Data {

struct NoAdsStoreEntity : Shop::Data::StoreEntity {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<NoAdsStoreEntity>(
        Field("id", &Common::Data::Entity::_id),
        Field("store_id", &Shop::Data::StoreEntity::_productStoreId),
        Field("default_store_price", &Shop::Data::StoreEntity::_defaultStorePrice),
        Field("analytics_index", &Shop::Data::StoreEntity::_analyticsIndex));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::NoAds::Data
