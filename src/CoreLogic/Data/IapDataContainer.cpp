/*
 * Turns the raw shop rows read from JSON into tables looked up by id or by rarity, then drops the
 * rows. Sale items get both tables, the rarity one being built from the finished id table.
 */
#include "CoreLogic/Data/IapDataContainer.h"

namespace TW::RH::CoreLogic::Data {

using Defaults::Data::BuildById;
using Defaults::Data::BuildByKey;

void IapDataContainer::AfterJsonRead() {
  CoinPacks = BuildById(coinPackRows_, "coinPacks");
  PremiumChestPacks = BuildById(premiumChestPackRows_, "premiumChestPacks");
  OfferPacks = BuildById(offerPackRows_, "offerPacks");
  BattlePassPacks = BuildById(battlePassRows_, "battlePassPacks");
  PacksData = BuildById(packRows_, "packsData");
  Subscriptions = BuildById(subscriptionRows_, "subscriptions");
  NoAdsInAppDatas = BuildById(noAdsRows_, "noAdsInAppDatas");
  MergeOfferDatas = BuildByKey<Equipment::Rarity>(
      mergeOfferRows_, "mergeOfferData", [](const auto& row) { return row.Rarity; }, true);

  // Rarities are taken from the rows left after later rows replaced earlier ones of the same id.
  SpecialSaleData.SaleData = saleRow_;
  SpecialSaleData.SaleItemsDataById = BuildById(saleItemRows_, "specialItemsSaleItemsData");
  // Constructed in place so that the list exists even with no rows, as push_back below needs. If
  // two rows share an id, the first rare and the second epic, only the epic one gets here.
  Defaults::Data::RowList<SpecialItemSale::Data::SpecialItemSaleItemData> kept{std::in_place};
  for (const auto& [id, row] : SpecialSaleData.SaleItemsDataById) kept->push_back(row);
  SpecialSaleData.SaleItemsDataByRarity = BuildByKey<Equipment::Rarity>(
      kept, "specialItemsSaleItemsData", [](const auto& row) { return row.Rarity; }, false);

  // The tables hold what is needed from here on, so the raw rows are released.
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
