// A premium chest pack sold in the store.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/JsonFields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Shop/ChestKeyType.h"
#include "CoreLogic/Shop/Data/StoreEntityFields.h"
#include "CoreLogic/TamberWorks/ShopProductSellType.h"

namespace TW::RH::CoreLogic::Shop::Data {

struct PremiumChestPackData : Shop::Data::StoreEntity {
  std::string Name{};
  float PriceMultiply{};
  std::string Description{};
  int32_t Count{};
  TW::RH::Common::OrderedMap<std::string, float> Parameters{};
  int32_t IsSale{};
  std::string AnalyticsData{};
  TW::RH::Common::OrderedMap<std::string, float> GuaranteedRewards{};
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

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = Extend<PremiumChestPackData>(
        Shop::Data::StoreEntityFields(), Field("name", &PremiumChestPackData::Name),
        Field("price_multiply", &PremiumChestPackData::PriceMultiply),
        Field("description", &PremiumChestPackData::Description),
        Field("count", &PremiumChestPackData::Count), Field("parameters", &PremiumChestPackData::Parameters),
        Field("is_sale", &PremiumChestPackData::IsSale),
        Field("analytics_data", &PremiumChestPackData::AnalyticsData),
        Field("guaranteed_rewards", &PremiumChestPackData::GuaranteedRewards),
        Field("guaranteed_count", &PremiumChestPackData::GuaranteedCount),
        Field("guaranteed_locked_text", &PremiumChestPackData::GuaranteedLockedText),
        Field("guaranteed_open_text", &PremiumChestPackData::GuaranteedOpenText),
        Field("best_items_ids", &PremiumChestPackData::BestItemsIds),
        Field("uncommon_percent", &PremiumChestPackData::UncommonPercent),
        Field("rare_percent", &PremiumChestPackData::RarePercent),
        Field("epic_percent", &PremiumChestPackData::EpicPercent),
        Field("enchanted_epic_percent", &PremiumChestPackData::EnchantedEpicPercent),
        Field("legendary_percent", &PremiumChestPackData::LegendaryPercent),
        Field("key", &PremiumChestPackData::Key,
              EnumByName<Shop::ChestKeyType>()),
        Field("multiple_buys_count", &PremiumChestPackData::MultipleBuysCount),
        Field("required_level", &PremiumChestPackData::RequiredLevel),
        Field("sell_type", &PremiumChestPackData::SellType,
              EnumByName<::TamberWorks::ShopProductSellType>()),
        Field("hard_price", &PremiumChestPackData::HardPrice));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Shop::Data
