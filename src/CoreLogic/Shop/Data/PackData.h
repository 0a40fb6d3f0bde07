// A pack of items sold in the store.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Shop/Data/StoreEntity.h"

namespace TW::RH::CoreLogic::Shop::Data {

struct PackData : Shop::Data::StoreEntity {
  std::string Name{};
  std::unordered_map<std::string, int32_t> Values{};

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<PackData>(
        Field("id", &Common::Data::Entity::_id),
        Field("store_id", &Shop::Data::StoreEntity::_productStoreId),
        Field("default_store_price", &Shop::Data::StoreEntity::_defaultStorePrice),
        Field("analytics_index", &Shop::Data::StoreEntity::_analyticsIndex),
        Field("_name", &PackData::Name),
        Field("_values", &PackData::Values));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Shop::Data
