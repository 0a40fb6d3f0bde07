// An offer pack sold in the store.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Shop/Data/StoreEntity.h"

namespace TW::RH::CoreLogic::Offer::Data {

struct OfferPackData : Shop::Data::StoreEntity {
  std::string Name{};
  float PriceMultiplty{};
  std::unordered_map<std::string, int32_t> Parameters{};
  int64_t Time{};
  float Discount{};

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<OfferPackData>(
        Field("id", &Common::Data::Entity::_id),
        Field("store_id", &Shop::Data::StoreEntity::_productStoreId),
        Field("default_store_price", &Shop::Data::StoreEntity::_defaultStorePrice),
        Field("analytics_index", &Shop::Data::StoreEntity::_analyticsIndex),
        Field("name", &OfferPackData::Name),
        Field("price_multiplty", &OfferPackData::PriceMultiplty),
        Field("parameters", &OfferPackData::Parameters),
        Field("time", &OfferPackData::Time),
        Field("discount", &OfferPackData::Discount));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Offer::Data
