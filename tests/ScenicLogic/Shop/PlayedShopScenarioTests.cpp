// The packed game played headless through the shop's rules as its windows will call them: an offer at the
// stage's start, store purchases, chests, a crystal pack, the item sale, the merge offer and the return
// reward; after every restart from the save files the wallet, the counters, the keys and the timers agree.
// A purchase paid at the store when the process dies before its save is granted once at the next start; one
// the store took back while the game was closed grants nothing. An offer pack, a premium chest, no-ads and
// a subscription bought for real money pay what they show, and the subscription's daily reward its
// intervals, until it lapses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Common/Json/JsonIo.h"
#include "Common/Json/JsonRead.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/MergeOfferModule/MergeOfferManager.h"
#include "CoreLogic/NoAds/NoAdsManager.h"
#include "CoreLogic/Offer/OfferManager.h"
#include "CoreLogic/ReturnReward/ReturnRewardManager.h"
#include "CoreLogic/Rewards/RewardsManager.h"
#include "CoreLogic/Shop/Data/IapDataContainer.h"
#include "CoreLogic/Shop/LocalStore.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/Shop/State/PackTimerData.h"
#include "CoreLogic/SpecialItemSale/SpecialItemSaleManager.h"
#include "CoreLogic/Subscription/SubscriptionStateManager.h"
#include "HeadlessGame.h"
#include "KilledGame.h"
#include "ScenicLogic/Analytics/AnalyticsManager.h"
#include "ScenicLogic/Analytics/AnalyticsServices.h"
#include "ScenicLogic/Analytics/AnalyticsSink.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/GameCoreExtensions.h"
#include "TestPaths.h"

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
  // A revolver worn and a second copy picked up: what starts the item sale.
  void WearAndGetASecondRevolver() {
    auto inventory = ScenicLogic::GameCoreExtensions::InventoryManager(game_.Host().Core());
    auto equipment = Get<CL::Equipment::EquipmentManager>();
    const auto worn = inventory->CreateEquipmentItemInfo(
        inventory->AddItem(CL::Inventory::InventoryItem("heavy_revolvers_1", 1), true).Equipment);
    equipment->Unequip(CL::Equipment::EquipmentPlace::Weapon);
    equipment->Equip(worn, CL::Equipment::EquipmentPlace::Weapon);
    inventory->AddItem(CL::Inventory::InventoryItem("heavy_revolvers_1", 1), true);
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
  ASSERT_TRUE(Shop().TryToBuyChestPackForKey(iron, {})) << "the iron chest opens with the common key";
  EXPECT_FALSE(Shop().TryToBuyChestPackForKey(steel, {})) << "the steel chest's key is another";
  EXPECT_EQ(Shop().GetChestKeyAmount(CL::Shop::ChestKeyType::Old), 1);

  // A crystal pack emptied restocks after the clock moves.
  const auto& crystals =
      Shop().CrystalPacks().GetCurrentProgressionData(Shop().CrystalPacks().Packs().at("crystal_pack"));
  for (int i = 0; i < 3; ++i) Shop().TryToBuyCrystalPack(crystals, {});
  EXPECT_EQ(Shop().GetCrystalPackTimer(crystals).AvailableCount, 0);
  MoveClock(4 * kHour);
  EXPECT_EQ(Shop().GetCrystalPackTimer(crystals).AvailableCount, 1);

  // A second copy of the worn weapon starts a sale that ends after its time.
  auto inventory = ScenicLogic::GameCoreExtensions::InventoryManager(game_.Host().Core());
  auto sale = Get<CL::SpecialItemSale::SpecialItemSaleManager>();
  WearAndGetASecondRevolver();
  ASSERT_TRUE(sale->HasActiveSale());
  EXPECT_EQ(sale->GetSaleItemData()->ID(), "sale_rare");
  MoveClock(3600 * 1000);
  EXPECT_FALSE(sale->HasActiveSale()) << "ended by time";

  // Two epic pieces held: the merge offer names them. The chests' random contents may have brought
  // epic pieces of their own; they go first, so that the pair is the only one.
  std::vector<std::shared_ptr<CL::Equipment::EquipmentState>> chestEpics;
  for (const auto& item : inventory->GetEquipment())
    if (item.Data->Rarity == CL::Equipment::Rarity::Epic) chestEpics.push_back(item.State);
  for (const auto& state : chestEpics) inventory->RemoveEquipment(state);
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
  EXPECT_EQ(Get<CL::Offer::OfferManager>()->GetOfferState("starter_pack")->ShowingCount,
            offerState.ShowingCount);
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

std::vector<CL::Shop::TransactionState> LedgerStates() {
  std::vector<CL::Shop::TransactionState> states;
  for (const auto& entry :
       CL::Container::GlobalServiceProvider::GetProvider()->GetService<CL::Shop::LocalStore>()->Ledger())
    states.push_back(entry.State);
  return states;
}

TEST_F(PlayedShop, ASaleItemsPurchaseReachesEveryAnalyticsBackEndAsOnePaymentAttempt) {
  ASSERT_NO_FATAL_FAILURE(game_.WaitForStage());
  auto sale = Get<CL::SpecialItemSale::SpecialItemSaleManager>();
  WearAndGetASecondRevolver();
  ASSERT_TRUE(sale->HasActiveSale());
  const auto item = *sale->GetSaleItemData();
  std::optional<bool> bought;
  sale->TryToBuySaleItem([&bought](bool ok) { bought = ok; });
  ASSERT_TRUE(game_.RunUntil([&bought] { return bought.has_value(); }));
  ASSERT_EQ(bought, true);
  game_.Run(10);
  // The back-ends' files are written by a thread of their own.
  game_.Host().Core().Analytics()->Sinks().Flush();

  for (const char* backEnd : {"appmetrica", "appsflyer", "firebase"}) {
    SCOPED_TRACE(backEnd);
    std::ifstream in(game_.DataFolder() / "analytics" / (std::string(backEnd) + ".jsonl"));
    std::vector<nlohmann::json> attempts;
    for (std::string line; std::getline(in, line);) {
      auto record = nlohmann::json::parse(line);
      if (record.value("key", "") == "payment_attempt") attempts.push_back(std::move(record));
    }
    ASSERT_EQ(attempts.size(), 1u);
    std::map<std::string, std::string> params;
    for (const auto& pair : attempts[0].at("params")) params[pair.at(0)] = pair.at(1);
    EXPECT_EQ(params["item_id"], item.ID());
    EXPECT_EQ(params["item_name"], item.productStoreId_);
    EXPECT_EQ(params["price"], item.DefaultStorePrice());
    EXPECT_EQ(params["payment_number"], item.analyticsIndex_);
    EXPECT_TRUE(params["internet_connection"] == "1" || params["internet_connection"] == "0");
  }
}

TEST_F(PlayedShop, APaymentCutOffByAKillIsGrantedOnceAtTheNextStartAndOneRefundedWhileClosedGrantsNothing) {
  using CL::Shop::TransactionState;
  ASSERT_NO_FATAL_FAILURE(game_.WaitForStage());
  const int64_t hard = Hard();
  const int32_t purchases = Shop().TotalPurchasesCount();
  const auto buyCoins = [this] {
    auto& catalogue = *ScenicLogic::GameCoreExtensions::DefsManager(game_.Host().Core())->IapDataContainer();
    std::optional<bool> paid;
    Shop().TryToBuyCoinPack(catalogue.CoinPacks.at("coins_small"),
                            [&paid](const CL::Shop::IapResult& r, auto) { paid = r.IsSuccess(); });
    game_.RunUntil([&paid] { return paid.has_value(); });
    return paid;
  };

  // Paid at the store; the grant never reaches the disk, so the store is not told it is done.
  {
    SavesCutOff kill(game_.Host(), game_.DataFolder());
    EXPECT_TRUE(kill.SavedFirst());
    ASSERT_EQ(buyCoins(), true);
    EXPECT_EQ(LedgerStates(), std::vector{TransactionState::Paid});
    game_.Restart(Now() + kMinute, [&kill] { kill.Restore(); });
  }
  ASSERT_NO_FATAL_FAILURE(game_.WaitForStage());
  // The player never had this first coin pack: it pays its first-purchase double, once.
  EXPECT_EQ(Hard(), hard + 200) << "granted at the start, as a postponed purchase, once";
  EXPECT_EQ(Shop().TotalPurchasesCount(), purchases + 1);
  EXPECT_EQ(LedgerStates(), std::vector{TransactionState::Acknowledged});
  game_.Restart(Now() + kMinute);
  ASSERT_NO_FATAL_FAILURE(game_.WaitForStage());
  EXPECT_EQ(Hard(), hard + 200) << "once";
  EXPECT_EQ(Shop().TotalPurchasesCount(), purchases + 1);
  EXPECT_EQ(LedgerStates(), std::vector{TransactionState::Acknowledged});

  // Paid, cut off the same way, and taken back by the store before the game starts again.
  {
    SavesCutOff kill(game_.Host(), game_.DataFolder());
    EXPECT_TRUE(kill.SavedFirst());
    ASSERT_EQ(buyCoins(), true);
    const int64_t next = Now() + kMinute;
    game_.Restart(next, [this, &kill, next] {
      kill.Restore();
      std::ifstream file(ContentDir() / "Settings" / "LocalStore.json");
      const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
      CL::Shop::LocalStore store(TW::RH::Common::Json::ReadText<CL::Shop::LocalStoreSettings>(text),
                                 game_.DataFolder() / ScenicLogic::GameCore::kLocalStoreLedgerFileName,
                                 [next] { return next; });
      ASSERT_EQ(store.Ledger().size(), 2u);
      ASSERT_EQ(store.Ledger().back().State, TransactionState::Paid);
      ASSERT_TRUE(store.Refund(store.Ledger().back().TransactionId));
    });
  }
  ASSERT_NO_FATAL_FAILURE(game_.WaitForStage());
  EXPECT_EQ(Hard(), hard + 200) << "the refunded payment grants nothing";
  EXPECT_EQ(Shop().TotalPurchasesCount(), purchases + 1);
  EXPECT_EQ(LedgerStates(), (std::vector{TransactionState::Acknowledged, TransactionState::Refunded}));
  game_.Restart(Now() + kMinute);
  ASSERT_NO_FATAL_FAILURE(game_.WaitForStage());
  EXPECT_EQ(Hard(), hard + 200);
  EXPECT_EQ(LedgerStates(), (std::vector{TransactionState::Acknowledged, TransactionState::Refunded}));
}

TEST_F(PlayedShop, RealMoneyPacksNoAdsAndASubscriptionPayWhatTheyShowAndHoldAcrossRestarts) {
  using CL::Shop::TransactionState;
  ASSERT_NO_FATAL_FAILURE(game_.WaitForStage());
  auto& catalogue = *ScenicLogic::GameCoreExtensions::DefsManager(game_.Host().Core())->IapDataContainer();
  const int32_t purchases = Shop().TotalPurchasesCount();

  // The starter offer: the wallet gets exactly the bundle the purchase shows.
  int64_t hard = Hard();
  int64_t soft = Soft();
  std::shared_ptr<const CL::Rewards::RewardItems> shown;
  Shop().TryToBuyOfferPack(catalogue.OfferPacks.at("starter_pack"),
                           [&shown](const CL::Shop::IapResult& r, auto reward) {
                             if (r.IsSuccess()) shown = reward;
                           });
  game_.RunUntil([&shown] { return shown != nullptr; });
  ASSERT_NE(shown, nullptr);
  EXPECT_GT(shown->HardCurrency, 0);
  EXPECT_EQ(Hard(), hard + shown->HardCurrency);
  EXPECT_EQ(Soft(), soft + shown->SoftCurrency);
  EXPECT_FALSE(shown->RandomEquipment.empty() && shown->Equipment.empty()) << "its random equipment";

  // The premium chest for real money: a roll, and one paid purchase nearer its guarantee.
  const auto& premium = catalogue.PremiumChestPacks.at("premium_chest");
  const int32_t guarantee = Shop().GetPremiumChestGuaranteedCount(premium);
  shown.reset();
  Shop().TryToBuyPremiumChestPackForReal(premium, [&shown](const CL::Shop::IapResult& r, auto reward) {
    if (r.IsSuccess()) shown = reward;
  });
  game_.RunUntil([&shown] { return shown != nullptr; });
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(Shop().GetPremiumChestGuaranteedCount(premium), guarantee - 1);

  // No adverts, and the subscription with its instant reward and its first daily reward.
  Get<CL::NoAds::NoAdsManager>()->BuyNoAdsInAppPurchase("no_ads");
  game_.Run(2);
  EXPECT_TRUE(Get<CL::NoAds::NoAdsManager>()->IsEnable());
  auto subscription = Get<CL::Subscription::SubscriptionStateManager>();
  hard = Hard();
  soft = Soft();
  subscription->Buy(catalogue.Subscriptions.at("subscription_month"));
  game_.Run(2);
  ASSERT_TRUE(subscription->HasSubscription());
  // The HUD's crown button collects the first daily reward as soon as the subscription is active.
  EXPECT_EQ(Hard(), hard + 200 + 20) << "the instant reward and the first daily reward";
  EXPECT_EQ(Soft(), soft + 500);
  hard = Hard();
  soft = Soft();
  subscription->TryGetDailyReward();
  EXPECT_EQ(Hard(), hard) << "not due yet";
  EXPECT_EQ(Shop().TotalPurchasesCount(), purchases + 4);

  // The next reward is due a day later; two and a half days past that pay three rewards at once.
  MoveClock(24 * kHour + 60 * kHour);
  subscription->TryGetDailyReward();
  EXPECT_EQ(Hard(), hard + 3 * 20);
  EXPECT_EQ(Soft(), soft + 3 * 500);

  const int64_t wallet = Hard();
  const int64_t gold = Soft();
  game_.Restart(Now() + kMinute);
  ASSERT_NO_FATAL_FAILURE(game_.WaitForStage());
  EXPECT_EQ(Hard(), wallet) << "nothing paid again at the start";
  EXPECT_EQ(Soft(), gold);
  EXPECT_EQ(Shop().TotalPurchasesCount(), purchases + 4);
  EXPECT_TRUE(Get<CL::NoAds::NoAdsManager>()->IsEnable());
  EXPECT_TRUE(Get<CL::Subscription::SubscriptionStateManager>()->HasSubscription());
  EXPECT_EQ(LedgerStates(), std::vector<TransactionState>(4, TransactionState::Acknowledged));

  // Past the subscription's month: it lapses at the start; what it paid and no-ads stay.
  game_.Restart(Now() + 31 * 24 * kHour);
  ASSERT_NO_FATAL_FAILURE(game_.WaitForStage());
  EXPECT_FALSE(Get<CL::Subscription::SubscriptionStateManager>()->HasSubscription());
  EXPECT_EQ(Hard(), wallet);
  EXPECT_TRUE(Get<CL::NoAds::NoAdsManager>()->IsEnable());
  EXPECT_EQ(Shop().TotalPurchasesCount(), purchases + 4);
}

}  // namespace
}  // namespace TW::RH::Tests
