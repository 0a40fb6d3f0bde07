// The no-ads product and the subscription: what a purchase saves and enables, the daily reward's
// catching up, the plans, and the subscription's end kept by the store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreLogic/StoreWorld.h"

#include "CoreLogic/Shop/Data/IapDataContainer.h"

namespace TW::RH::Tests::Store {
namespace {

using Texts = std::vector<std::string>;
using CL::Subscription::SubscriptionStateManager;

// A purchase and its benefit are separate here: the product can be recorded as bought while the
// definitions do not offer it, and it starts to count once they do.
TEST(NoAds, ABoughtProductThatIsNotOfferedIsSavedButGivesNoBenefit) {
  StoreDevice device;
  device.definitions = StoreDefinitions(false);
  {
    StoreWorld world(device);
    world.Started();
    auto noAds = world.Get<CL::NoAds::NoAdsManager>();
    noAds->BuyNoAdsInAppPurchase("unknown");
    EXPECT_TRUE(world.store->Ledger().empty()) << "an id the table does not hold buys nothing";
    noAds->BuyNoAdsInAppPurchase("no_ads");
    EXPECT_TRUE(noAds->IsBoughtInApp());
    EXPECT_FALSE(noAds->IsEnable());
    // The unknown id left no line in the journal, so these two belong to the one real purchase,
    // and their order is part of the check.
    EXPECT_EQ(world.journal->lines, (Texts{"no ads", "completed no_ads"}));
  }
  device.definitions = StoreDefinitions(true);
  // The first world is gone by now, and nothing is bought in this one, so the purchase can only
  // come from what the device kept.
  StoreWorld next(device);
  next.Started();
  EXPECT_TRUE(next.Get<CL::NoAds::NoAdsManager>()->IsEnable()) << "once offered";
}

TEST(NoAds, AFailedPurchaseChangesNothing) {
  StoreDevice device;
  StoreWorld world(device);
  world.Started();
  // The outcome has to be queued before the purchase that is to end with it.
  world.store->QueueOutcome(StoreOutcome::UserCancelled);
  world.Get<CL::NoAds::NoAdsManager>()->BuyNoAdsInAppPurchase("no_ads");
  EXPECT_FALSE(world.Get<CL::NoAds::NoAdsManager>()->IsBoughtInApp());
}

class SubscriptionTest : public ::testing::Test {
 protected:
  StoreWorld& Subscribed() {
    world_ = std::make_unique<StoreWorld>(device_);
    world_->Started();
    Manager().Buy(world_->Catalogue().Subscriptions.at("sub_month"));
    return *world_;
  }
  StoreWorld& Restart() {
    // The old world is destroyed before the new one is built. A plain assignment would build the
    // second first, and for a moment two worlds would use one device.
    world_.reset();
    world_ = std::make_unique<StoreWorld>(device_);
    world_->Started();
    return *world_;
  }
  // Dereferences world_, so Subscribed() or Restart() has to run before it.
  SubscriptionStateManager& Manager() { return *world_->Get<SubscriptionStateManager>(); }

  // Declared before world_ and so destroyed after it: a world never outlives its device.
  StoreDevice device_;
  std::unique_ptr<StoreWorld> world_;
};

TEST_F(SubscriptionTest, APurchasePaysTheInstantRewardOnceAndASecondIsRefused) {
  auto& world = Subscribed();
  EXPECT_TRUE(Manager().HasSubscription());
  EXPECT_EQ(world.Hard(), 100);
  EXPECT_EQ(world.journal->lines,
            (Texts{"popup Subscription_instant", "subscribed sub_month", "completed sub_month"}));
  Manager().Buy(world.Catalogue().Subscriptions.at("sub_year"));
  EXPECT_EQ(world.store->Ledger().size(), 1u) << "no store request";
  EXPECT_EQ(world.Hard(), 100);
}

// One interval is 24 hours and pays 50. At 84 hours the reward due at 24 hours is 60 hours late,
// which is 2.5 intervals: the due one and two whole ones make three, so 50 + 150 = 200.
TEST_F(SubscriptionTest, TheDailyRewardCatchesUpOnWholeIntervals) {
  auto& world = Subscribed();
  const struct {
    const char* name;
    int64_t at;
    int64_t softAfter;
  } steps[] = {
      {"the first collection pays once", kStart, 50},
      {"a minute early pays nothing", kStart + 24 * kHour - 60000, 50},
      {"2.5 intervals late pays three times", kStart + 24 * kHour + 60 * kHour, 200},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    world.SetNow(step.at);
    // Cleared at each step, so that after the loop only the pop-ups of the last collection are
    // left to count.
    world.journal->popups.clear();
    Manager().TryGetDailyReward();
    EXPECT_EQ(world.Soft(), step.softAfter);
  }
  ASSERT_EQ(world.journal->popups.size(), 1u) << "one pop-up for the three";
  EXPECT_EQ(world.journal->popups.front().Items->SoftCurrency, 150);
  EXPECT_EQ(world.journal->popups.front().LocalizationKey, "Subscription_daily");
  // The next is due one interval after the collection, not after the old schedule.
  world.SetNow(kStart + 108 * kHour - 1);
  // The collection at 84 hours moved the next one to 84 + 24 = 108 hours, and this is a
  // millisecond before it. The old schedule would have paid at 96 hours.
  Manager().TryGetDailyReward();
  EXPECT_EQ(world.Soft(), 200);
}

TEST_F(SubscriptionTest, PlansAreFoundByTheirPlaceAndNoneBeyond) {
  StoreWorld world(device_);
  StoreLog log;
  const auto& manager = *world.Get<SubscriptionStateManager>();
  ASSERT_NE(manager.GetSubscriptionData(0), nullptr);
  EXPECT_EQ(manager.GetSubscriptionData(0)->ID(), "sub_month");
  EXPECT_EQ(manager.GetSubscriptionData(1)->ID(), "sub_year");
  EXPECT_EQ(manager.GetSubscriptionData(2), nullptr);
  EXPECT_EQ(log.errors, Texts{"Can't find subscription with index: 2"});
}

// 721 hours are 30 days of 24 hours and one hour more.
TEST_F(SubscriptionTest, ALapsedSubscriptionEndsAndARenewalStartsItWithoutTheInstantRewardAgain) {
  Subscribed();
  // Thirty days and an hour later the plan has ended at the store.
  device_.now = kStart + 721 * kHour;
  // The new world has its own journal, so the lines checked below hold only what happened after
  // the restart, while the 100 hard currency comes from the first purchase.
  auto& world = Restart();
  EXPECT_FALSE(Manager().HasSubscription());
  ASSERT_TRUE(world.store->Renew(std::string(kPackage) + ".sub_month"));
  EXPECT_TRUE(Manager().HasSubscription());
  EXPECT_EQ(world.Hard(), 100) << "the instant reward is paid once per subscription";
  EXPECT_EQ(world.journal->lines, Texts{"subscribed sub_month"});
  // Restart() destroys the world that `world` refers to, so that reference must not be used after
  // this line.
  EXPECT_TRUE(Restart().Get<SubscriptionStateManager>()->HasSubscription()) << "the renewal runs";
}

TEST_F(SubscriptionTest, TheDailyResetEndsALapsedSubscription) {
  auto& world = Subscribed();
  world.SetNow(kStart + 721 * kHour);
  // The day's signal is emitted by hand, without a restart: a running game has to notice the end
  // of the plan as well.
  world.Get<CL::TimeManagement::IDayRestored>()->DayRestoredSignal().Emit();
  EXPECT_FALSE(Manager().HasSubscription());
}

}  // namespace
}  // namespace TW::RH::Tests::Store
