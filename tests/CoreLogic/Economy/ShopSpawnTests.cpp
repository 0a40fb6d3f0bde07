// The merchant spots' rules over the progression rules' document with three spots: a blacksmith (150
// soft, from hero level 2, shown from level 1), and two spots whose price tables are faulty.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CoreLogic/PurchaseEvents.h"
#include "CoreLogic/ShopSpawn/Events/ShopSpawnEvents.h"
#include "CoreLogic/ShopSpawn/ShopSpawnsManager.h"
#include "EventRecorder.h"
#include "ProgressionRules.h"

namespace {

using namespace TW::RH::Tests;
using TW::RH::CoreLogic::NpcSummonedEvent;
using TW::RH::CoreLogic::Currency::CurrencyType;
using TW::RH::CoreLogic::ShopSpawn::ShopSpawnsManager;
using TW::RH::CoreLogic::ShopSpawn::Events::ShopBoughtEvent;

// Puts the given rows, JSON objects separated by commas, into the empty spot list of the shared
// document. That document must hold the marker exactly as written: if find misses it, replace gets
// npos and throws std::out_of_range.
std::string WithSpots(const std::string& rows) {
  std::string text(kProgressionRulesDefinitions);
  const std::string empty = R"("shopSpawnsData":[])";
  text.replace(text.find(empty), empty.size(), R"("shopSpawnsData":[)" + rows + "]");
  return text;
}

// The two faulty rows load without complaint. Their price tables are judged at the purchase, so
// the other tests can start with all three spots.
const std::string kSpots = WithSpots(
    R"({"id":"smith","shopSpawn_type":"blacksmith","title":"T","name":"N","description":"D",
        "shopSpawn_icon_id":"icon_smith","CurrencyCost":{"Soft":150},"hero_level":2,"visibility_level":1},
       {"id":"free","shopSpawn_type":"no_price","CurrencyCost":{},"hero_level":1},
       {"id":"two","shopSpawn_type":"two_prices","CurrencyCost":{"Soft":10,"Hard":5},"hero_level":1})");

// The purchase's two records, in the order they come.
struct Announcements : TW::RH::CoreLogic::Events::Receiver {
  // Both handlers append to one list, which keeps the order between the two event types.
  explicit Announcements(TW::RH::CoreLogic::Events::EventManager& bus) {
    bus.SubscribeTo<&Announcements::Bought>(this);
    bus.SubscribeTo<&Announcements::Summoned>(this);
  }
  void Bought(const ShopBoughtEvent& e) { order.push_back("bought " + e.Type); }
  void Summoned(const NpcSummonedEvent& e) { order.push_back("summoned " + e.NpcID); }
  std::vector<std::string> order;
};

class ShopSpawnTest : public ProgressionRulesTest {
 protected:
  // The reference relies on the rules to keep the manager alive, so fetch it again after a
  // restart.
  ShopSpawnsManager& Spots(ProgressionRules& rules) { return *rules.Get<ShopSpawnsManager>(); }
};

TEST_F(ShopSpawnTest, ASpotIsReadFromItsRowAndEverySpotStartsNotBought) {
  auto& rules = Start(kSpots);
  const auto& spots = Spots(rules);
  const auto& smith = spots.GetShopSpawnCommonData("blacksmith");
  EXPECT_EQ(smith.ID(), "smith");
  EXPECT_EQ(smith._title, "T");
  EXPECT_EQ(smith._name, "N");
  EXPECT_EQ(smith._description, "D");
  EXPECT_EQ(smith._shopSpawnIconId, "icon_smith");
  ASSERT_EQ(smith.CurrencyCost.size(), 1u);
  EXPECT_EQ(smith.CurrencyCost.begin()->first, CurrencyType::Soft);
  EXPECT_EQ(smith.CurrencyCost.begin()->second, 150);
  EXPECT_EQ(smith._heroLevel, 2);
  EXPECT_EQ(smith._visibilityLevel, 1);
  // A start gives each row an entry in the state before anything is bought.
  ASSERT_EQ(spots.State().ShopSpawnList.size(), 3u);
  EXPECT_EQ(spots.State().ShopSpawnList[0].ShopSpawnType, "blacksmith") << "in table order";
  EXPECT_EQ(spots.State().ShopSpawnList[2].ShopSpawnType, "two_prices");
  for (const auto& spot : spots.State().ShopSpawnList) EXPECT_FALSE(spot.IsBought) << spot.ShopSpawnType;
  // Unknown types throw from both lookups, rather than handing back an empty spot.
  EXPECT_THROW((void)spots.GetShopSpawnCommonData("unknown"), std::out_of_range);
  EXPECT_THROW((void)spots.GetShopSpawnStateByType("unknown"), std::out_of_range);
}

TEST_F(ShopSpawnTest, TheHeroLevelAndTheWalletGateThePurchase) {
  // Each refusal has one cause: 500 soft would pay but level 1 is below 2, and at level 2 the 149
  // soft are one short of 150. The two sales leave 0 and 250.
  const struct {
    const char* name;
    int32_t heroLevel;
    int64_t soft;
    bool needsLevel;
    bool bought;
  } cases[] = {{"level too low", 1, 500, true, false},
               {"one soft short", 2, 149, false, false},
               {"exactly the price", 2, 150, false, true},
               {"above the level", 5, 400, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied before the start, or the last case would load the blacksmith as bought by the one
    // before it and be refused.
    store->texts.clear();
    auto& rules = Start(kSpots);
    auto& spots = Spots(rules);
    rules.SetHeroLevel(c.heroLevel);
    rules.Wallet().AddCurrencyAmount(CurrencyType::Soft, c.soft);
    EventRecorder<ShopBoughtEvent, NpcSummonedEvent> events(*rules.bus);
    const auto& smith = spots.GetShopSpawnCommonData("blacksmith");
    EXPECT_EQ(spots.IsNeedHeroLevel(smith), c.needsLevel);
    // Looks at the wallet and not at the level: with 500 soft at level 1 it is true although the
    // purchase is refused.
    EXPECT_EQ(spots.CanBuy(CurrencyType::Soft, 150), c.soft >= 150);
    EXPECT_EQ(spots.TryToBuy("blacksmith"), c.bought);
    EXPECT_EQ(spots.GetShopSpawnStateByType("blacksmith").IsBought, c.bought);
    EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Soft), c.bought ? c.soft - 150 : c.soft);
    // A sale raises one event of each type, a refusal none.
    EXPECT_EQ(events.Count(), c.bought ? 2u : 0u);
  }
}

TEST_F(ShopSpawnTest, ABoughtSpotIsSavedPaidOnceAndAnnouncedBeforeTheSummon) {
  {
    auto& rules = Start(kSpots);
    rules.SetHeroLevel(2);
    rules.Wallet().AddCurrencyAmount(CurrencyType::Soft, 400);
    // Lives in this inner block, so it is gone before the rules restart.
    Announcements listener(*rules.bus);
    const auto& order = listener.order;
    ASSERT_TRUE(Spots(rules).TryToBuy("blacksmith"));
    EXPECT_EQ(order, (std::vector<std::string>{"bought blacksmith", "summoned blacksmith"}));
    // Level 2 and the remaining 250 soft would allow another sale at 150, so it is the bought flag
    // that refuses.
    EXPECT_FALSE(Spots(rules).TryToBuy("blacksmith")) << "a bought spot is not sold again";
    EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Soft), 250) << "paid once";
    EXPECT_EQ(order.size(), 2u);
  }
  auto& next = Restart(kSpots);
  EXPECT_TRUE(Spots(next).GetShopSpawnStateByType("blacksmith").IsBought) << "kept by the next start";
  EXPECT_FALSE(Spots(next).GetShopSpawnStateByType("no_price").IsBought);
  EXPECT_FALSE(Spots(next).TryToBuy("blacksmith"));
  EXPECT_EQ(next.Wallet().GetCurrencyAmount(CurrencyType::Soft), 250);
}

TEST_F(ShopSpawnTest, ANewSpotGetsAnEntryAtTheNextStartAndARemovedOnesEntryStays) {
  {
    // The first table holds just this spot, and buying it gives its entry a flag worth keeping.
    auto& rules = Start(WithSpots(R"({"id":"old","shopSpawn_type":"old_spot","CurrencyCost":{"Soft":1}})"));
    rules.Wallet().AddCurrencyAmount(CurrencyType::Soft, 1);
    ASSERT_TRUE(Spots(rules).TryToBuy("old_spot"));
  }
  // The second table drops old_spot and brings new_spot. The saved entry stays first with its
  // flag, and the new one is appended as not bought.
  auto& next = Restart(WithSpots(R"({"id":"new","shopSpawn_type":"new_spot","CurrencyCost":{"Soft":1}})"));
  const auto& list = Spots(next).State().ShopSpawnList;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].ShopSpawnType, "old_spot");
  EXPECT_TRUE(list[0].IsBought);
  EXPECT_EQ(list[1].ShopSpawnType, "new_spot");
  EXPECT_FALSE(list[1].IsBought);
}

TEST_F(ShopSpawnTest, APriceTableWithoutExactlyOneCurrencyIsAConfigurationError) {
  auto& rules = Start(kSpots);
  // Enough for both prices of two_prices, 10 soft and 5 hard, so the error cannot be put down to
  // an empty wallet.
  rules.Wallet().AddCurrencyAmount(CurrencyType::Soft, 100);
  rules.Wallet().AddCurrencyAmount(CurrencyType::Hard, 100);
  const struct {
    const char* type;
    const char* message;
  } cases[] = {{"no_price", "Can't handle empty currencyToSpent"},
               {"two_prices", "Not implement logic for key, when has more than one currencyToSpent"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // Caught by hand to compare the message. ADD_FAILURE lets the loop go on to the next case.
    try {
      (void)Spots(rules).TryToBuy(c.type);
      ADD_FAILURE() << "no error";
    } catch (const std::exception& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
    EXPECT_FALSE(Spots(rules).GetShopSpawnStateByType(c.type).IsBought);
  }
  // The errors come without any payment: both balances are still at 100 after the two attempts.
  EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Soft), 100);
  EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Hard), 100);
}

}  // namespace

namespace {

TEST_F(ShopSpawnTest, ASpotIsShownFromExactlyItsVisibilityLevel) {
  // The tent has hero_level 4 and visibility_level 3, so at level 3 it must be shown although the
  // level for buying it is not yet reached.
  const std::string oneSpot =
      WithSpots(R"({"id":"tent","shopSpawn_type":"tent","CurrencyCost":{"Soft":1},"hero_level":4,)"
                R"("visibility_level":3})");
  for (const auto& [level, visible] : {std::pair{2, false}, std::pair{3, true}, std::pair{4, true}}) {
    SCOPED_TRACE(level);
    auto& rules = Start(oneSpot);
    rules.SetHeroLevel(level);
    const auto& spots = Spots(rules);
    EXPECT_EQ(spots.IsVisible(spots.GetShopSpawnCommonData("tent")), visible);
  }
}

}  // namespace
