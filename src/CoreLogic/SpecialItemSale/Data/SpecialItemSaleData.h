// The special item sale as the product catalogue describes it: the sale's settings, its item rows, and
// the two lookups built from them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Equipment/Rarity.h"
#include "CoreLogic/Shop/Data/StoreEntity.h"
#include "CoreLogic/Shop/Data/StoreEntityFields.h"

namespace TW::RH::CoreLogic::SpecialItemSale::Data {

struct SpecialItemSaleData {
  float Probability = 0.0f;
  float Duration = 0.0f;
  std::vector<std::string> ExcludedItems;

  // Keys: CoreLogic/SpecialItemSale/SpecialItemSaleFields.cpp
  static const Json::Fields<SpecialItemSaleData>& JsonFields();
};

// Sold in the store under its `productStoreId_`: one item of its rarity.
struct SpecialItemSaleItemData : Shop::Data::StoreEntity {
  Equipment::Rarity Rarity{};
  int32_t Multiplier = 0;

  // Keys: CoreLogic/SpecialItemSale/SpecialItemSaleFields.cpp
  static const Json::Fields<SpecialItemSaleItemData>& JsonFields();
};

struct SpecialItemSaleCommonData {
  // None when the catalogue has no sale record.
  std::optional<SpecialItemSaleData> SaleData;
  // Later rows win.
  std::unordered_map<std::string, SpecialItemSaleItemData> SaleItemsDataById;
  // Built from the rows left in SaleItemsDataById; each rarity at most once.
  std::unordered_map<Equipment::Rarity, SpecialItemSaleItemData> SaleItemsDataByRarity;
};

}  // namespace TW::RH::CoreLogic::SpecialItemSale::Data
