// A merge offer sold in the store, one per rarity.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Shop/Data/StoreEntity.h"
#include "Common/EnumNames.h"
#include "CoreLogic/Equipment/Rarity.h"

namespace TW::RH::CoreLogic::MergeOfferModule::Data {

struct MergeOfferStoreEntity : Shop::Data::StoreEntity {
  float PriceMultiplty{};
  float Discount{};
  Equipment::Rarity Rarity{};

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<MergeOfferStoreEntity>(
        Field("id", &Common::Data::Entity::_id),
        Field("store_id", &Shop::Data::StoreEntity::_productStoreId),
        Field("default_store_price", &Shop::Data::StoreEntity::_defaultStorePrice),
        Field("analytics_index", &Shop::Data::StoreEntity::_analyticsIndex),
        Field("price_multiplty", &MergeOfferStoreEntity::PriceMultiplty),
        Field("discount", &MergeOfferStoreEntity::Discount),
        Field("rarity", &MergeOfferStoreEntity::Rarity, EnumByName(TW::RH::Common::EnumNameTable<Equipment::Rarity>::kNames)));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::MergeOfferModule::Data
