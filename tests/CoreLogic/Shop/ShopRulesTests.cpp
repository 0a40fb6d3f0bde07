// The shop's rules for real-money purchases: first-purchase doubling, counts under store product ids,
// offers and their timers, the premium chest's guarantee, and the notices to its listeners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreLogic/StoreWorld.h"

#include "CoreLogic/Shop/Data/IapDataContainer.h"

namespace TW::RH::Tests::Store {
namespace {

using Texts = std::vector<std::string>;

// Builds the id the store knows a product by: the package name, a dot and the catalogue's store
// id. Purchase counts are looked up under this form.
std::string StoreId(const char* id) {
  return std::string(kPackage) + "." + id;
}

TEST(ShopRules, TheFirstPurchaseOfEachCoinPackPaysTwice) {
  StoreDevice device;
  StoreWorld world(device);
  world.Started();
  auto& shop = world.Shop();
  const auto& a = world.Catalogue().CoinPacks.at("coins_a");
  const auto& b = world.Catalogue().CoinPacks.at("coins_b");
  std::vector<int64_t> paid;
  // Each call appends the hard currency handed to the callback. The ASSERT inside leaves only the
  // lambda, so a failed purchase shows up as a missing entry in paid as well.
  const auto buy = [&](const auto& pack) {
    shop.TryToBuyCoinPack(pack, [&paid](const CL::Shop::IapResult& r, auto reward) {
      ASSERT_TRUE(r.IsSuccess());
      paid.push_back(reward->HardCurrency);
    });
  };
  buy(a);
  buy(a);
  buy(b);
  // coins_a is worth 499 and coins_b 100. Doubling is tracked for each pack: the second coins_a
  // pays the plain 499, while coins_b, bought later, still gets its own double of 200.
  EXPECT_EQ(paid, (std::vector<int64_t>{998, 499, 200}));
  EXPECT_EQ(world.Hard(), 998 + 499 + 200);
  // The order within a purchase is fixed too: currency event, store event, completion. The first
  // line reads 499 although 998 was paid out.
  EXPECT_EQ(world.journal->lines, (Texts{"hard bought 499", "bought in store", "completed coins_a",
                                         "hard bought 499", "bought in store", "completed coins_a",
                                         "hard bought 100", "bought in store", "completed coins_b"}))
      << "the bought event carries the single reward";
  EXPECT_EQ(shop.GetPurchaseCount(StoreId("coins_a")), 2);
  EXPECT_EQ(shop.GetPurchaseCount("coins_a"), 0) << "counts are kept under store product ids";
  EXPECT_EQ(shop.PurchasesCount(b), 1);
  EXPECT_FALSE(shop.IsFirstCoinPackBuy(a));
}

TEST(ShopRules, EveryKindOfPurchaseCountsPostponedOnesToo) {
  StoreDevice device;
  StoreWorld world(device);
  world.Started();
  auto& shop = world.Shop();
  const auto& catalogue = world.Catalogue();
  // Six purchases follow, each through a different entry point: coins, offer, chest, hero, no ads
  // and subscription. All must reach the same total.
  shop.TryToBuyCoinPack(catalogue.CoinPacks.at("coins_a"), {});
  shop.TryToBuyOfferPack(catalogue.OfferPacks.at("plain"), {});
  shop.TryToBuyPremiumChestPackForReal(catalogue.PremiumChestPacks.at("premium"), {});
  shop.TryToBuyHero(world.Get<CL::Heroes::HeroesManager>()->GetPriceData("hero_3"), {});
  world.Get<CL::NoAds::NoAdsManager>()->BuyNoAdsInAppPurchase("no_ads");
  world.Get<CL::Subscription::SubscriptionStateManager>()->Buy(catalogue.Subscriptions.at("sub_month"));
  // Queued only now, so that the six purchases above complete and the coins_b payment alone is
  // left waiting.
  world.store->QueueOutcome(StoreOutcome::Pending);
  shop.TryToBuyCoinPack(catalogue.CoinPacks.at("coins_b"), {});
  EXPECT_EQ(shop.TotalPurchasesCount(), 6) << "a pending payment is no purchase yet";
  // Settling turns the waiting payment into a purchase in the running game, raising the total from
  // 6 to 7.
  ASSERT_TRUE(world.store->SettlePending(true));
  EXPECT_EQ(shop.TotalPurchasesCount(), 7);
  StoreWorld next(device);
  next.Started();
  EXPECT_EQ(next.Shop().TotalPurchasesCount(), 7) << "after a restart";
}

TEST(ShopRules, AnOfferIsOffWhenBoughtWhenItsHeroIsOwnedAndOnWithoutATimer) {
  StoreDevice device;
  StoreWorld world(device);
  world.Started();
  auto& shop = world.Shop();
  const auto& offers = world.Catalogue().OfferPacks;
  // The second argument asks for a running timer where the offer has a time, and the third asks
  // that the offer has not been bought. The checks below switch them one at a time to show which
  // condition turns an offer off.
  EXPECT_TRUE(shop.IsEnableOffer(offers.at("plain"), true, true)) << "Time 0 needs no timer";
  EXPECT_FALSE(shop.IsEnableOffer(offers.at("hero_offer"), false, true)) << "its hero is owned";
  EXPECT_FALSE(shop.IsEnableOffer(offers.at("starter"), true, true)) << "a timed offer without its timer";
  EXPECT_TRUE(shop.IsEnableOffer(offers.at("starter"), false, true));
  shop.TryToBuyOfferPack(offers.at("plain"), {});
  EXPECT_FALSE(shop.IsEnableOffer(offers.at("plain"), false, true)) << "bought";
  // With the third argument false the earlier purchase is ignored, so the same offer counts as
  // enabled again.
  EXPECT_TRUE(shop.IsEnableOffer(offers.at("plain"), false, false));
  EXPECT_EQ(world.Soft(), 10);
}

TEST(ShopRules, ATimedOfferRunsOutOnceAndAgainAfterItsTimerRestarts) {
  StoreDevice device;
  StoreWorld world(device);
  world.Started();
  auto& shop = world.Shop();
  const auto& starter = world.Catalogue().OfferPacks.at("starter");
  // The starter offer runs for 3,600,000 ms from this call, so it ends at kStart + kHour.
  shop.StartOfferTimer("starter");
  EXPECT_TRUE(shop.IsEnableOffer(starter, true, true));
  EXPECT_EQ(shop.GetLeftTime(starter), 3600000);
  // With 1 ms left nothing may be reported; the offer ends at the moment its full time has passed.
  world.SetNow(kStart + kHour - 1);
  shop.Tick(CL::TimeManagement::Timestamp(kStart + kHour - 1));
  EXPECT_TRUE(world.journal->lines.empty());
  world.SetNow(kStart + kHour);
  shop.Tick(CL::TimeManagement::Timestamp(kStart + kHour));
  // A repeated tick at the same time must add no second notice.
  shop.Tick(CL::TimeManagement::Timestamp(kStart + kHour));
  EXPECT_EQ(world.journal->lines, Texts{"offer over starter"}) << "once";
  EXPECT_FALSE(shop.IsEnableOffer(starter, true, true));
  // The restart counts from the current time, kStart + 1 h, so the second end falls at kStart + 2
  // h. It also clears the mark that the end was reported, since a second notice is expected.
  shop.StartOfferTimer("starter");
  EXPECT_TRUE(shop.IsEnableOffer(starter, true, true));
  world.SetNow(kStart + 2 * kHour);
  shop.Tick(CL::TimeManagement::Timestamp(kStart + 2 * kHour));
  EXPECT_EQ(world.journal->lines, (Texts{"offer over starter", "offer over starter"}));
}

TEST(ShopRules, ASavedTimerOfAnOfferThatLeftTheDefinitionsIsSkippedAndKept) {
  StoreDevice device;
  // Planted before the world is built, so that the shop loads a timer whose offer id the catalogue
  // doesn't have. Its start time is long past, so an ordinary timer would be a candidate for
  // running out.
  device.saves->texts[std::string(CL::Shop::ShopManager::kFullTypeName)] =
      R"({"ChestKeys":{},"OpeningTime":{},"OfferPackTimerData":{"gone":{"StartTime":5}}})";
  StoreWorld world(device);
  world.Started();
  EXPECT_NO_THROW(world.Shop().Tick(CL::TimeManagement::Timestamp(kStart)));
  EXPECT_TRUE(world.journal->lines.empty());
  (void)device.saves->Save(false, {});
  // The unknown entry must survive loading and saving, so the timer is not lost if the offer
  // returns to the definitions.
  EXPECT_NE(device.saves->texts[std::string(CL::Shop::ShopManager::kFullTypeName)].find("\"gone\""),
            std::string::npos);
}

TEST(ShopRules, ThePremiumChestPaysItsRollAndTheGuaranteeAfterTwo) {
  StoreDevice device;
  StoreWorld world(device);
  world.Started();
  const auto& premium = world.Catalogue().PremiumChestPacks.at("premium");
  // The first two purchases pay 10 soft currency each, which makes 20. The third pays 10 hard
  // currency and no soft, so the guaranteed table replaces the ordinary roll and is not added to
  // it.
  for (int i = 0; i < 3; ++i) world.Shop().TryToBuyPremiumChestPackForReal(premium, {});
  EXPECT_EQ(world.Soft(), 20) << "ten prizes a purchase";
  EXPECT_EQ(world.Hard(), 10) << "the third purchase draws from the guaranteed table";
}

TEST(ShopRules, ThePriceNoticeIsForwardedOnce) {
  StoreDevice device;
  StoreWorld world(device);
  int notices = 0;
  // Connected before Started(), so a notice raised during the start would be counted as well and
  // break the expected total of one.
  const auto connection = world.Shop().OnPricesUpdated.Connect([&notices] { ++notices; });
  world.Started();
  world.Iap().OnPricesUpdated.Emit();
  EXPECT_EQ(notices, 1);
}

TEST(ShopRules, AMergePackRaisesNoStartAndNoAdsRaisesBothStarts) {
  StoreDevice device;
  StoreWorld world(device);
  world.Started();
  auto& shop = world.Shop();
  Texts starts;
  const auto started = shop.OnPurchaseStarted.Connect([&starts] { starts.push_back("started"); });
  const auto noAds = shop.OnNoAdsPurchaseStarted.Connect([&starts] { starts.push_back("no ads started"); });
  // Filled in by hand with just a product id that the store doesn't offer here. The purchase
  // therefore fails, and the caller must still receive a result with the error.
  CL::MergeOfferModule::Data::MergeOfferStoreEntity merge;
  merge.productStoreId_ = "merge_epic";
  std::optional<std::string> mergeError;
  shop.TryToBuyMergePack(merge, nullptr,
                         [&mergeError](const CL::Shop::IapResult& r, auto) { mergeError = r.ErrorMessage; });
  EXPECT_TRUE(starts.empty());
  EXPECT_EQ(mergeError, "Cannot find product: merge_epic in store controller") << "ended with a result";
  shop.TryToBuyNoAd(world.Catalogue().NoAdsInAppDatas.at("no_ads"), {});
  // Buying no ads raises the general notice first and its own second; listeners to either one hear
  // of it.
  EXPECT_EQ(starts, (Texts{"started", "no ads started"}));
}

TEST(ShopRules, APostponedNoAdsPurchaseActivatesNoAds) {
  StoreDevice device;
  {
    StoreWorld world(device);
    world.Started();
    // Set before the purchase and cleared before the restart, so the next world comes up without
    // no ads in its state.
    device.saves->killed = true;
    world.Get<CL::NoAds::NoAdsManager>()->BuyNoAdsInAppPurchase("no_ads");
  }
  device.saves->killed = false;
  StoreWorld next(device);
  // Checked between construction and Started() to show that the activation comes from the start's
  // handling of the store's purchase and not from the save.
  EXPECT_FALSE(next.Get<CL::NoAds::NoAdsManager>()->IsEnable());
  next.Started();
  EXPECT_TRUE(next.Get<CL::NoAds::NoAdsManager>()->IsEnable());
  EXPECT_EQ(next.journal->lines, Texts{"no ads"});
}

TEST(ShopRules, ANewInstallGetsItsNonConsumablesBackButNotItsConsumables) {
  StoreDevice device;
  {
    StoreWorld world(device);
    world.Started();
    world.Shop().TryToBuyCoinPack(world.Catalogue().CoinPacks.at("coins_a"), {});
    world.Shop().TryToBuyHero(world.Get<CL::Heroes::HeroesManager>()->GetPriceData("hero_3"), {});
  }
  // Wiping the saves but keeping the store's ledger gives the state of a new install on an account
  // that has already bought things.
  device.saves->texts.clear();
  StoreWorld fresh(device);
  fresh.Started();
  EXPECT_TRUE(fresh.Get<CL::Heroes::HeroesManager>()->GetHeroState("hero_3")->IsBought);
  // The coin pack had paid 998 at its first purchase. Granting a consumable again on each install
  // would hand out its currency for free, so the balance stays at 0.
  EXPECT_EQ(fresh.Hard(), 0);
}

}  // namespace
}  // namespace TW::RH::Tests::Store
