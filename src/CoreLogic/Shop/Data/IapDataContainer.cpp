/*
 * Turns the rows just read into the catalogue's lookups, then drops the rows. Most tables are
 * keyed by id; merge offers are keyed by rarity, and sale items by both.
 */
#include "CoreLogic/Shop/Data/IapDataContainer.h"

namespace TW::RH::CoreLogic::Data {

using Defaults::Data::BuildById;
using Defaults::Data::BuildByKey;
using Defaults::Data::BuildOrderedById;

void IapDataContainer::AfterJsonRead() {
  CoinPacks = BuildOrderedById(coinPackRows_, "coinPacks");
  PremiumChestPacks = BuildOrderedById(premiumChestPackRows_, "premiumChestPacks");
  OfferPacks = BuildOrderedById(offerPackRows_, "offerPacks");
  BattlePassPacks = BuildOrderedById(battlePassRows_, "battlePassPacks");
  PacksData = BuildOrderedById(packRows_, "packsData");
  Subscriptions = BuildOrderedById(subscriptionRows_, "subscriptions");
  NoAdsInAppDatas = BuildOrderedById(noAdsRows_, "noAdsInAppDatas");
  MergeOfferDatas = BuildByKey<Equipment::Rarity>(
      mergeOfferRows_, "mergeOfferData", [](const auto& row) { return row.Rarity; }, true);

  // Rarities are taken from the rows left after later rows replaced earlier ones of the same id.
  SpecialSaleData.SaleData = saleRow_;
  SpecialSaleData.SaleItemsDataById = BuildById(saleItemRows_, "specialItemsSaleItemsData");
  // RowList must be engaged with std::in_place, since a default-constructed one holds no list to
  // push into. The by-id lookup has to be complete before this loop.
  Defaults::Data::RowList<SpecialItemSale::Data::SpecialItemSaleItemData> kept{std::in_place};
  for (const auto& [id, row] : SpecialSaleData.SaleItemsDataById) kept->push_back(row);
  SpecialSaleData.SaleItemsDataByRarity = BuildByKey<Equipment::Rarity>(
      kept, "specialItemsSaleItemsData", [](const auto& row) { return row.Rarity; }, false);

  // The lookups own their rows by now, so the raw ones are released. A second call without a new
  // read would have nothing to build from.
  coinPackRows_.reset();
  premiumChestPackRows_.reset();
  offerPackRows_.reset();
  battlePassRows_.reset();
  saleRow_.reset();
  saleItemRows_.reset();
  packRows_.reset();
  subscriptionRows_.reset();
  noAdsRows_.reset();
  mergeOfferRows_.reset();
}

}  // namespace TW::RH::CoreLogic::Data
