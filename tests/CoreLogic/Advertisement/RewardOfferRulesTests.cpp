// What the HUD's rewarded offer reads of the rules: the simple-offer settings of the definitions and
// whether the player holds a subscription.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CoreLogic/AdaptiveRV/Data/SimpleAdvertisingRewardSettingsData.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Container/ServiceProvider.h"
#include "CoreLogic/Subscription/SubscriptionStateManager.h"
#include "TextStateProvider.h"

namespace TW::RH::CoreLogic {
namespace {

using AdaptiveRV::Data::SimpleAdvertisingRewardSettingsData;
using Subscription::SubscriptionStateManager;

TEST(SimpleOfferSettings, AreADefinitionsRecordOfTheirOwnAndDefaultWhereAKeyIsMissing) {
  const auto definitions = Common::Definitions::FromJson(R"({"container":[
    {"$type":"CoreLogic.AdaptiveRV.Data.SimpleAdvertisingRewardSettingsData","AutoChangeCurrencyType":true,
     "MultiplierFromSubscription":3,"MultiplierFromMaxAverageSoftCurrency":1.5,"BaseSoftAmount":100,
     "PercentFromTheSpentCurrencyForHard":0.05,"BaseHardAmount":9000000000}]})");
  const auto read = definitions.Find<SimpleAdvertisingRewardSettingsData>();
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(read->AutoChangeCurrencyType);
  EXPECT_EQ(read->MultiplierFromSubscription, 3);
  EXPECT_FLOAT_EQ(read->MultiplierFromMaxAverageSoftCurrency, 1.5f);
  EXPECT_EQ(read->BaseSoftAmount, 100);
  EXPECT_FLOAT_EQ(read->PercentFromTheSpentCurrencyForHard, 0.05f);
  EXPECT_EQ(read->BaseHardAmount, 9000000000) << "64-bit";

  const auto sparse = Common::Definitions::FromJson(
      R"({"container":[{"$type":"CoreLogic.AdaptiveRV.Data.SimpleAdvertisingRewardSettingsData",)"
      R"("BaseSoftAmount":7}]})");
  ASSERT_NE(sparse.Find<SimpleAdvertisingRewardSettingsData>(), nullptr);
  EXPECT_EQ(sparse.Find<SimpleAdvertisingRewardSettingsData>()->BaseSoftAmount, 7);
  EXPECT_FALSE(sparse.Find<SimpleAdvertisingRewardSettingsData>()->AutoChangeCurrencyType);
  EXPECT_EQ(sparse.Find<SimpleAdvertisingRewardSettingsData>()->MultiplierFromSubscription, 1);
}

TEST(Subscription, TheAdvertisingRulesFollowTheSavedFlagAndNoSubscriptionManagerMeansNone) {
  const struct {
    const char* name;
    bool registered;
    const char* saved;  // none: a fresh record
    bool expected;
  } cases[] = {
      {"no manager", false, nullptr, false},
      {"fresh record", true, nullptr, false},
      {"saved without", true, R"({"HasSubscription":false,"NextDailyReward":0})", false},
      {"saved with", true, R"({"HasSubscription":true,"NextDailyReward":0})", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto store = std::make_shared<TW::RH::Tests::TextStateProvider>();
    if (c.saved != nullptr) store->texts[std::string(SubscriptionStateManager::kFullTypeName)] = c.saved;
    auto bus = std::make_shared<TW::RH::CoreLogic::Events::EventManager>();
    Container::ServiceCollection services;
    if (c.registered) {
      auto subscription = std::make_shared<SubscriptionStateManager>(store, nullptr, bus);
      subscription->Setup();
      services.AddInstance(subscription);
    }
    const auto provider = Container::ServiceProvider::Build(services);
    const Advertisement::AdvertisementManager ads(
        store, nullptr, bus, Advertisement::AdvertisementManager::Services::From(provider));
    EXPECT_EQ(ads.SubscriptionEnabled(), c.expected);
  }
}

}  // namespace
}  // namespace TW::RH::CoreLogic
