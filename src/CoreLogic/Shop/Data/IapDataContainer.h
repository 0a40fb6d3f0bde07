// The product catalogue of the definitions document: the store's products by id in table order, the merge
// offers by rarity (the first row of a rarity stays), and the special item sale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/BattlePass/BattlePassStoreEntity.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/Defaults/Data/TableBuilding.h"
#include "CoreLogic/MergeOfferModule/Data/MergeOfferStoreEntity.h"
#include "CoreLogic/NoAds/Data/NoAdsCommonData.h"
#include "CoreLogic/NoAds/Data/NoAdsStoreEntity.h"
#include "CoreLogic/Offer/Data/OfferPackData.h"
#include "CoreLogic/Shop/Data/CoinPackData.h"
#include "CoreLogic/Shop/Data/PackData.h"
#include "CoreLogic/Shop/Data/PremiumChestPackData.h"
#include "CoreLogic/SpecialItemSale/Data/SpecialItemSaleData.h"
#include "CoreLogic/Subscription/SubscriptionCommonData.h"
#include "CoreLogic/Subscription/SubscriptionData.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Data {

// Filled in two stages: the read stores raw rows in the private members, then AfterJsonRead builds
// the public lookups from them and clears them. Until that second stage has run, the lookups are
// empty.
class IapDataContainer : public Defaults::Data::IDefinition {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::IapDataContainer;

  // Ordered maps, because the products have to be walked in table order as well as found by id.
  OrderedMap<std::string, Shop::Data::CoinPackData> CoinPacks;
  OrderedMap<std::string, Shop::Data::PremiumChestPackData> PremiumChestPacks;
  OrderedMap<std::string, Offer::Data::OfferPackData> OfferPacks;
  OrderedMap<std::string, BattlePass::BattlePassStoreEntity> BattlePassPacks;
  OrderedMap<std::string, Shop::Data::PackData> PacksData;
  OrderedMap<std::string, CoreLogic::Subscription::SubscriptionData> Subscriptions;
  OrderedMap<std::string, NoAds::Data::NoAdsStoreEntity> NoAdsInAppDatas;
  // Unlike the maps above this one has no defined iteration order, so use it for lookup by rarity
  // only.
  std::unordered_map<Equipment::Rarity, MergeOfferModule::Data::MergeOfferStoreEntity> MergeOfferDatas;
  // AfterJsonRead fills its sale row and its two item lookups, by id and by rarity.
  SpecialItemSale::Data::SpecialItemSaleCommonData SpecialSaleData;
  // AfterJsonRead does not touch this or the next member, and either may be empty, so test before
  // use. Each shares its type's name, which is why the type is written qualified.
  std::optional<CoreLogic::Subscription::SubscriptionCommonData> SubscriptionCommonData;
  std::optional<NoAds::Data::NoAdsCommonData> NoAdsCommonData;

  // Builds the lookups from the rows just read.
  void AfterJsonRead();

  // Keys: CoreLogic/Shop/ShopFields.cpp
  static const Json::Fields<IapDataContainer>& JsonFields();

 private:
  // Rows as read; the key "mobsWavesIaps" is read by nothing.
  Defaults::Data::RowList<Shop::Data::CoinPackData> coinPackRows_;
  // Each row list feeds the lookup of the same element type and is empty again once AfterJsonRead
  // has finished.
  Defaults::Data::RowList<Shop::Data::PremiumChestPackData> premiumChestPackRows_;
  Defaults::Data::RowList<Offer::Data::OfferPackData> offerPackRows_;
  Defaults::Data::RowList<BattlePass::BattlePassStoreEntity> battlePassRows_;
  // The sale is a single record, hence a plain optional instead of a row list.
  std::optional<SpecialItemSale::Data::SpecialItemSaleData> saleRow_;
  // Feeds two lookups; the one by rarity is built from the rows that survive in the one by id.
  Defaults::Data::RowList<SpecialItemSale::Data::SpecialItemSaleItemData> saleItemRows_;
  Defaults::Data::RowList<Shop::Data::PackData> packRows_;
  Defaults::Data::RowList<CoreLogic::Subscription::SubscriptionData> subscriptionRows_;
  Defaults::Data::RowList<NoAds::Data::NoAdsStoreEntity> noAdsRows_;
  // Row order matters here: of several offers with the same rarity, the first is kept.
  Defaults::Data::RowList<MergeOfferModule::Data::MergeOfferStoreEntity> mergeOfferRows_;
};

}  // namespace TW::RH::CoreLogic::Data
