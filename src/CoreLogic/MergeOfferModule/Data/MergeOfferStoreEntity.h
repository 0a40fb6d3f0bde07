// A merge offer sold in the store, one per rarity.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "CoreLogic/Equipment/Rarity.h"
#include "CoreLogic/Shop/Data/StoreEntityFields.h"

namespace TW::RH::CoreLogic::MergeOfferModule::Data {

struct MergeOfferStoreEntity : Shop::Data::StoreEntity {
  float PriceMultiplty{};
  float Discount{};
  Equipment::Rarity Rarity{};

  // Keys: CoreLogic/MergeOfferModule/MergeOfferModuleFields.cpp
  static const Json::Fields<MergeOfferStoreEntity>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::MergeOfferModule::Data
