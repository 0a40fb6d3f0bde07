// The packed game played headless through the shop's rules as its windows will call them: an offer at the
// stage's start, store purchases, chests, a crystal pack, the item sale, the merge offer and the return
// reward; after every restart from the save files the wallet, the counters, the keys and the timers agree.
#include <gtest/gtest.h>

#include "CoreLogic/BattleLogic/BattleManager.h"

#include <memory>
#include <string>

#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/MergeOfferModule/MergeOfferManager.h"
#include "CoreLogic/Offer/OfferManager.h"
#include "CoreLogic/ReturnReward/ReturnRewardManager.h"
#include "CoreLogic/Rewards/RewardsManager.h"
#include "CoreLogic/Shop/LocalStore.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/SpecialItemSale/SpecialItemSaleManager.h"
#include "HeadlessGame.h"
#include "ScenicLogic/GameCoreExtensions.h"

namespace TW::RH::Tests {
namespace {

namespace CL = TW::RH::CoreLogic;
constexpr int64_t kMinute = 60000;
constexpr int64_t kHour = 60 * kMinute;

class PlayedShop : public ::testing::Test {
 protected:
  template <class T>
  std::shared_ptr<T> Get() {
    return game_.Host().Core().GetManager<T>();
  }
  CL::Shop::ShopManager& Shop() { return *ScenicLogic::GameCoreExtensions::ShopManager(game_.Host().Core()); }
  int64_t Hard() {
    return ScenicLogic::GameCoreExtensions::CurrencyManager(game_.Host().Core())
        ->GetCurrencyAmount(CL::Currency::CurrencyType::Hard);
  }
  int64_t Soft() {
    return ScenicLogic::GameCoreExtensions::CurrencyManager(game_.Host().Core())
        ->GetCurrencyAmount(CL::Currency::CurrencyType::Soft);
  }
  int64_t Now() { return game_.Loop().WallClock().NowMilliseconds(); }
  void MoveClock(int64_t ms) {
    game_.Loop().WallClock().Set(Now() + ms);
    game_.Run(2);
  }
  void Give(const std::string& id, int32_t count) {
    auto reward = std::make_shared<CL::Rewards::RewardItems>();
    reward->AddReward(id, count);
    ScenicLogic::GameCoreExtensions::RewardsManager(game_.Host().Core())->ApplyReward(*reward, "free");
  }

  HeadlessGame game_;
};

TEST_F(PlayedShop, TheShopsRulesPlayedAcrossRestartsKeepTimersCountersAndKeys) {
  ASSERT_NO_FATAL_FAILURE(game_.WaitForStage());

  // The stage has loaded; once the hero has reached level 2: the start moment's offer (level 2 or more,
  // nothing bought yet) and its timer.
  Get<CL::BattleLogic::BattleManager>()->State()->ProgressionState->level = 2;
  auto offers = Get<CL::Offer::OfferManager>();
  ASSERT_TRUE(offers);
  std::string offer;
  ASSERT_TRUE(offers->CanShowAnyOffer(CL::Offer::OfferTriggers::Start, offer));
  EXPECT_EQ(offer, "starter_pack");
  Shop().StartOfferTimer(offer);
  EXPECT_GT(Shop().GetLeftTime(Shop().OfferPacks().GetData(offer)), 0);

  // Store purchases: the first coin pack pays twice.
  const int64_t hardBefore = Hard();
  auto& catalogue = *ScenicLogic::GameCoreExtensions::DefsManager(game_.Host().Core())->IapDataContainer();
  std::optional<bool> paid;
  Shop().TryToBuyCoinPack(catalogue.CoinPacks.at("coins_small"),
                          [&paid](const CL::Shop::IapResult& r, auto) { paid = r.IsSuccess(); });
  game_.RunUntil([&paid] { return paid.has_value(); });
  ASSERT_EQ(paid, true);
  EXPECT_EQ(Hard(), hardBefore + 200);

  // Chests: free, free again after the wait, for hard currency with the repeat discount, with a won key.
  const auto& iron = Shop().ChestPacks().GetData("chest_1");
  const auto& steel = Shop().ChestPacks().GetData("chest_2");
  ASSERT_TRUE(Shop().TryToBuyChestPackFree(iron, {}));
  EXPECT_FALSE(Shop().TryToBuyChestPackFree(iron, {}));
  MoveClock(240 * kMinute);
  ASSERT_TRUE(Shop().TryToBuyChestPackFree(iron, {}));
  const int64_t hard = Hard();
  ASSERT_TRUE(Shop().TryToBuyChestPackForHard(iron, {}));
  ASSERT_TRUE(Shop().TryToBuyChestPackForHard(iron, {}));
  EXPECT_EQ(hard - Hard(), 60 + 40) << "the second one at its sale price";
  Shop().SetDiscountAvailable(false);
  Give("common_key", 2);
  ASSERT_TRUE(Shop().TryToBuyChestPackForKey(steel, {}));
  EXPECT_EQ(Shop().GetChestKeyAmount(CL::Shop::ChestKeyType::Old), 1);

  // A crystal pack emptied restocks after the clock moves.
  const auto& crystals = Shop().CrystalPacks().GetCurrentProgressionData(Shop().CrystalPacks().Packs().at("crystal_pack"));
  for (int i = 0; i < 3; ++i) Shop().TryToBuyCrystalPack(crystals, {});
  EXPECT_EQ(Shop().GetCrystalPackTimer(crystals).AvailableCount, 0);
  MoveClock(4 * kHour);
  EXPECT_EQ(Shop().GetCrystalPackTimer(crystals).AvailableCount, 1);

  // A second copy of the worn weapon starts a sale that ends after its time.
  auto inventory = ScenicLogic::GameCoreExtensions::InventoryManager(game_.Host().Core());
  auto equipment = Get<CL::Equipment::EquipmentManager>();
  auto sale = Get<CL::SpecialItemSale::SpecialItemSaleManager>();
  const auto worn = inventory->CreateEquipmentItemInfo(
      inventory->AddItem(CL::Inventory::InventoryItem("heavy_revolvers_1", 1), true).Equipment);
  equipment->Unequip(CL::Equipment::EquipmentPlace::Weapon);
  equipment->Equip(worn, CL::Equipment::EquipmentPlace::Weapon);
  inventory->AddItem(CL::Inventory::InventoryItem("heavy_revolvers_1", 1), true);
  ASSERT_TRUE(sale->HasActiveSale());
  EXPECT_EQ(sale->GetSaleItemData()->ID(), "sale_rare");
  MoveClock(3600 * 1000);
  EXPECT_FALSE(sale->HasActiveSale()) << "ended by time";

  // Two epic pieces held: the merge offer names them.
  inventory->AddItem(CL::Inventory::InventoryItem("red_cloak_armor", 1), true);
  inventory->AddItem(CL::Inventory::InventoryItem("red_cloak_armor", 1), true);
  std::shared_ptr<const CL::Equipment::EquipmentData> piece;
  ASSERT_TRUE(Get<CL::MergeOfferModule::MergeOfferManager>()->CanShowMergeOffer(piece));
  EXPECT_EQ(piece->ID(), "red_cloak_armor");

  // What the save files must bring back.
  const int64_t wallet = Hard();
  const int32_t purchases = Shop().TotalPurchasesCount();
  const int32_t guarantee = Shop().GetGuaranteedCount(iron);
  const int64_t ironOpens = Shop().GetTimeToOpen("chest_1");
  const int64_t crystalTime = Shop().GetCrystalPackTimer(crystals).Time;
  const auto offerState = *offers->GetOfferState("starter_pack");
  const int64_t away = Now() + 30 * kHour;

  // The next start a minute later.
  game_.Restart(Now() + kMinute);
  ASSERT_NO_FATAL_FAILURE(game_.WaitForStage());
  EXPECT_EQ(Hard(), wallet);
  EXPECT_EQ(Shop().TotalPurchasesCount(), purchases);
  EXPECT_EQ(Shop().GetChestKeyAmount(CL::Shop::ChestKeyType::Old), 1);
  EXPECT_EQ(Shop().GetGuaranteedCount(Shop().ChestPacks().GetData("chest_1")), guarantee);
  EXPECT_EQ(Get<CL::Offer::OfferManager>()->GetOfferState("starter_pack")->ShowingCount, offerState.ShowingCount);
  EXPECT_EQ(Shop().GetTimeToOpen("chest_1"), ironOpens);
  const auto& band =
      Shop().CrystalPacks().GetCurrentProgressionData(Shop().CrystalPacks().Packs().at("crystal_pack"));
  EXPECT_EQ(Shop().GetCrystalPackTimer(band).Time, crystalTime);
  EXPECT_EQ(Shop().GetCrystalPackTimer(band).AvailableCount, 1);

  // Away for 30 hours: the return reward is selected and paid once.
  game_.Restart(away);
  ASSERT_NO_FATAL_FAILURE(game_.WaitForStage());
  auto returns = Get<CL::ReturnReward::ReturnRewardManager>();
  ASSERT_TRUE(returns->SelectedData().has_value());
  EXPECT_EQ(returns->SelectedData()->_packId, "return_long_pack");
  EXPECT_TRUE(returns->HasReward());
  const int64_t soft = Soft();
  EXPECT_TRUE(returns->ClaimReward({}));
  EXPECT_EQ(Soft(), soft + 2000);
  EXPECT_EQ(Hard(), wallet + 20);
  game_.Restart(away + kMinute);
  ASSERT_NO_FATAL_FAILURE(game_.WaitForStage());
  EXPECT_FALSE(Get<CL::ReturnReward::ReturnRewardManager>()->SelectedData().has_value()) << "paid once";
  EXPECT_EQ(Soft(), soft + 2000);
  EXPECT_EQ(Hard(), wallet + 20);
  EXPECT_EQ(Shop().GetChestKeyAmount(CL::Shop::ChestKeyType::Old), 1);
}

}  // namespace
}  // namespace TW::RH::Tests
