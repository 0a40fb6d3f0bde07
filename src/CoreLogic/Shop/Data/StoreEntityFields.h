// The JSON keys every store product shares; product records extend this list with their own keys.
#pragma once

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Shop/Data/StoreEntity.h"

namespace TW::RH::CoreLogic::Shop::Data {

[[nodiscard]] inline const auto& StoreEntityFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = MakeFields<StoreEntity>(
      Field("id", &StoreEntity::id_), Field("store_id", &StoreEntity::productStoreId_),
      Field("default_store_price", &StoreEntity::defaultStorePrice_),
      Field("analytics_index", &StoreEntity::analyticsIndex_));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Shop::Data
