// A merge offer sold in the store, one per rarity.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Shop/Data/StoreEntity.h"
#include "CoreLogic/Common/Converters/NamedEnumConverter.h"
#include "CoreLogic/Equipment/Rarity.h"

namespace TW::RH::CoreLogic::MergeOfferModule::Data {

struct MergeOfferStoreEntity : Common::Data::Entity, Shop::Data::StoreEntity {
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
        Field("rarity", &MergeOfferStoreEntity::Rarity, Common::Converters::NamedEnumConverter<Equipment::Rarity>{}));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::MergeOfferModule::Data
