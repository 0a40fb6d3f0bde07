// A merge offer sold in the store, one per rarity.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Equipment/Rarity.h"
#include "CoreLogic/Shop/Data/StoreEntityFields.h"

namespace TW::RH::CoreLogic::MergeOfferModule::Data {

struct MergeOfferStoreEntity : Shop::Data::StoreEntity {
  float PriceMultiplty{};
  float Discount{};
  Equipment::Rarity Rarity{};

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = Extend<MergeOfferStoreEntity>(
        Shop::Data::StoreEntityFields(), Field("price_multiplty", &MergeOfferStoreEntity::PriceMultiplty),
        Field("discount", &MergeOfferStoreEntity::Discount),
        Field("rarity", &MergeOfferStoreEntity::Rarity,
              EnumByName<Equipment::Rarity>()));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::MergeOfferModule::Data
