// A premium chest pack sold in the store.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Shop/ChestKeyType.h"
#include "CoreLogic/Shop/Data/ShopProductSellType.h"
#include "CoreLogic/Shop/Data/StoreEntityFields.h"

namespace TW::RH::CoreLogic::Shop::Data {

// Holds one definitions row for a premium chest pack, read through its own keys on top of those
// all store products share. The StoreEntity base lets IAPManager register the row as a consumable
// under productStoreId_ and take it by reference in a purchase, so the row has to outlive that
// purchase. A default-built row has zero numbers, empty texts and collections, and SellType None.
struct PremiumChestPackData : Shop::Data::StoreEntity {
  std::string Name{};
  float PriceMultiply{};
  std::string Description{};
  int32_t Count{};
  OrderedMap<std::string, float> Parameters{};
  int32_t IsSale{};
  std::string AnalyticsData{};
  OrderedMap<std::string, float> GuaranteedRewards{};
  int32_t GuaranteedCount{};
  std::string GuaranteedLockedText{};
  std::string GuaranteedOpenText{};
  std::vector<std::string> BestItemsIds{};
  float UncommonPercent{};
  float RarePercent{};
  float EpicPercent{};
  float EnchantedEpicPercent{};
  float LegendaryPercent{};
  Shop::ChestKeyType Key{};
  int32_t MultipleBuysCount{};
  int32_t RequiredLevel{};
  ::TamberWorks::ShopProductSellType SellType{};
  int64_t HardPrice{};

  // Keys: CoreLogic/Shop/ShopFields.cpp
  static const Json::Fields<PremiumChestPackData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Shop::Data
