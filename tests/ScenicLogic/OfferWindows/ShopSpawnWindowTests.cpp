// The merchant spot's window over the game's own blacksmith (150 soft, from hero level 2) and, for the
// faulty price tables, two spots added to the game's definitions.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Tasks/UnobservedFailures.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/ShopSpawnWindow.h"
#include "ScenicLogic/RulesWindowBed.h"
#include "UnobservedFailureLog.h"

namespace TW::RH::Tests::OfferWindows {
namespace {

using CL::ShopSpawn::ShopSpawnsManager;
using ScenicLogic::Battle::UI::WindowManagement::Windows::Offers::ShopSpawnWindow;

// The path constants end in a slash, so a test appends just the element's name. The card path
// builds on the panel path and has to come after it, because constants in one file are initialised
// in the order they are written.
const std::string kShopSpawnPanel = "BattleWindows/ShopSpawnWindow/Panel/";
const std::string kShopSpawnCard = kShopSpawnPanel + "Cards/Card0/";

// Tests with a single starting state use the bed this fixture inherits. Table-driven tests build a
// local RulesWindowBed per case instead, so a balance, hero level or purchase from one case cannot
// reach the next.
class ShopSpawnWindowTest : public ::testing::Test, public RulesWindowBed {
 protected:
  // The type is the only input the window data gets here; price, level and texts have to come from
  // the definitions the rules loaded.
  void OpenSpot(const std::string& type = "blacksmith") {
    Open(std::make_shared<ScenicLogic::Battle::Types::ShopSpawnWindowData>(type));
  }
  [[nodiscard]] ShopSpawnsManager& Spots() const { return *rules->Get<ShopSpawnsManager>(); }
  [[nodiscard]] bool Bought() const { return Spots().GetShopSpawnStateByType("blacksmith").IsBought; }
  [[nodiscard]] int64_t Soft() const { return Wallet().GetCurrencyAmount(CurrencyType::Soft); }
};

// Each case opens the window on a fresh bed and reads the card back through the driver. The texts
// and sprites are the same in all three cases; only the button and the lock depend on hero level
// and balance.
TEST_F(ShopSpawnWindowTest, TheCardShowsTheSpotsPriceLevelAndIconAndTheTitleItsName) {
  // The price is 150 and the level 2. With 500 soft at level 1 the price is covered but the spot
  // is locked; 149 is one short, and 150 is just enough, so the comparison has to accept equality.
  const struct {
    const char* name;
    int32_t heroLevel;
    int64_t soft;
    bool enabled;
    bool locked;
  } cases[] = {{"hero too low", 1, 500, true, true},
               {"one soft short", 2, 149, false, false},
               {"exactly the price", 2, 150, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RulesWindowBed bed;
    bed.rules->SetHeroLevel(c.heroLevel);
    bed.Pay(CurrencyType::Soft, c.soft);
    bed.Open(std::make_shared<ScenicLogic::Battle::Types::ShopSpawnWindowData>("blacksmith"));
    ASSERT_NE(bed.Window<ShopSpawnWindow>(), nullptr);
    EXPECT_TRUE(bed.scenic.pause->IsPaused());
    auto& driver = bed.scenic.driver;
    EXPECT_EQ(driver.Text(kShopSpawnPanel + "title"), "Blacksmith");
    EXPECT_EQ(driver.Text(kShopSpawnCard + "Name"), "Summon the blacksmith");
    EXPECT_EQ(driver.Text(kShopSpawnCard + "Description"), "He sets up his forge here for good");
    EXPECT_EQ(driver.Sprite(kShopSpawnCard + "Icon"), "Shop/shop_spawn_blacksmith");
    EXPECT_EQ(driver.Text(kShopSpawnCard + "BuyButton/Cost"), "150");
    EXPECT_EQ(driver.Sprite(kShopSpawnCard + "BuyButton/CurrencyIcon"), "Shop/Soft");
    EXPECT_EQ(driver.Text(kShopSpawnCard + "Lock/NeedLevel"), "Opens at level 2");
    // The button needs both conditions. In the first case enabled is true because 500 covers 150,
    // yet the lock still keeps the button off: true && !true is false.
    EXPECT_EQ(driver.Interactable(kShopSpawnCard + "BuyButton"), c.enabled && !c.locked);
    EXPECT_EQ(driver.IsActive(kShopSpawnCard + "Lock"), c.locked);
  }
}

// The click is followed by checks at two moments: the purchase has to be done as soon as the click
// returns, while the closing may take a few steps of the loop.
TEST_F(ShopSpawnWindowTest, ThePurchasePaysMarksTheSpotBoughtAndClosesTheWindow) {
  rules->SetHeroLevel(2);
  Pay(CurrencyType::Soft, 200);
  OpenSpot();
  auto* window = Window<ShopSpawnWindow>();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(scenic.driver.Click(kShopSpawnCard + "BuyButton"));
  // The window stops taking input before any step has run, so a second press during the closing
  // cannot buy again.
  EXPECT_FALSE(window->Interactable()) << "chosen once";
  EXPECT_TRUE(Bought());
  // 200 paid in less the price of 150 leaves 50.
  EXPECT_EQ(Soft(), 50);
  scenic.loop.Step(3);
  EXPECT_EQ(manager->ActiveWindow(), nullptr);
  EXPECT_FALSE(scenic.pause->IsPaused());
}

// A choice the rules refuse changes nothing: the window stays open and interactable, as it was.
TEST_F(ShopSpawnWindowTest, ARefusedPurchaseLeavesTheWindowOpenAndUnchanged) {
  const struct {
    const char* name;
    int32_t heroLevel;
    int64_t soft;
    bool boughtBefore;
  } cases[] = {
      {"hero too low", 1, 500, false}, {"one soft short", 2, 149, false}, {"bought already", 2, 500, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RulesWindowBed bed;
    bed.rules->SetHeroLevel(c.heroLevel);
    // A spot bought beforehand costs 150, so that case is given 500 + 150 = 650 and is back at 500
    // when the window opens. The balance check below can then compare with c.soft in all the
    // cases.
    bed.Pay(CurrencyType::Soft, c.soft + (c.boughtBefore ? 150 : 0));
    auto& spots = *bed.rules->Get<ShopSpawnsManager>();
    if (c.boughtBefore) {
      ASSERT_TRUE(spots.TryToBuy("blacksmith"));
    }
    bed.Open(std::make_shared<ScenicLogic::Battle::Types::ShopSpawnWindowData>("blacksmith"));
    auto* window = bed.Window<ShopSpawnWindow>();
    ASSERT_NE(window, nullptr);
    // A copy is needed here. A reference could follow the live parameters, and the comparison at
    // the end would then set the new values against themselves.
    const auto before = window->Views().front()->Params();
    // The choice is handed straight to the window because a locked or unaffordable card has its
    // button off and a click would not get through. This way the refusal by the rules is what gets
    // tested, not the disabled button.
    window->AbilitySelected("blacksmith");
    bed.scenic.loop.Step(3);
    // Comparing with the earlier pointer shows that the same window is still active, not merely
    // one of the same type.
    EXPECT_EQ(bed.Window<ShopSpawnWindow>(), window) << "still open";
    EXPECT_TRUE(window->Interactable());
    EXPECT_TRUE(bed.scenic.pause->IsPaused());
    EXPECT_EQ(bed.Wallet().GetCurrencyAmount(CurrencyType::Soft), c.soft) << "nothing paid";
    EXPECT_EQ(spots.GetShopSpawnStateByType("blacksmith").IsBought, c.boughtBefore);
    const auto& after = window->Views().front()->Params();
    EXPECT_EQ(after.Cost, before.Cost);
    EXPECT_EQ(after.IsEnable, before.IsEnable);
    EXPECT_EQ(after.IsLocked, before.IsLocked);
  }
}

// The hero level and the balance would allow the purchase, so an unchanged 200 soft shows that
// declining itself buys nothing.
TEST_F(ShopSpawnWindowTest, TheDeclineButtonClosesTheWindowWithoutBuying) {
  rules->SetHeroLevel(2);
  Pay(CurrencyType::Soft, 200);
  OpenSpot();
  ASSERT_NE(Window<ShopSpawnWindow>(), nullptr);
  ASSERT_TRUE(scenic.driver.Click(kShopSpawnPanel + "declineButton"));
  scenic.loop.Step(3);
  EXPECT_EQ(manager->ActiveWindow(), nullptr);
  EXPECT_FALSE(scenic.pause->IsPaused());
  EXPECT_FALSE(Bought());
  EXPECT_EQ(Soft(), 200);
}

// The game's definitions with two spots whose price tables the window cannot show.
std::string WithFaultySpots() {
  // The ordered variant of the JSON type keeps the keys in the order they were read, so apart from
  // the added spots the definitions keep their layout.
  auto document = nlohmann::ordered_json::parse(GameDefinitions());
  for (auto& record : document["container"]) {
    // The container mixes records of different kinds; those without a spot list are left as they
    // are.
    if (!record.contains("shopSpawnsData")) continue;
    // An empty object, not a missing key: the cost table is there but names no currency.
    record["shopSpawnsData"].push_back({{"id", "no_price"},
                                        {"shopSpawn_type", "no_price"},
                                        {"CurrencyCost", nlohmann::ordered_json::object()}});
    record["shopSpawnsData"].push_back({{"id", "two_prices"},
                                        {"shopSpawn_type", "two_prices"},
                                        {"CurrencyCost", {{"Soft", 10}, {"Hard", 5}}}});
  }
  return document.dump();
}

// This is a plain TEST because the definitions have to be passed to the bed's constructor, and the
// fixture would already have built one over the unchanged game data.
TEST(ShopSpawnWindowFaults, APriceTableWithoutExactlyOneCurrencyIsReportedNothingIsSoldAndTheWindowCloses) {
  const struct {
    const char* type;
    const char* message;
  } cases[] = {{"no_price", "Can't handle empty currencyToSpent"},
               {"two_prices", "Not implement logic for key, when has more than one currencyToSpent"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    RulesWindowBed bed(WithFaultySpots());
    // 100 of each currency more than covers the 10 soft and 5 hard of the second spot, so a
    // shortage of money cannot be the reason that nothing is sold.
    bed.Pay(CurrencyType::Soft, 100);
    bed.Pay(CurrencyType::Hard, 100);
    // The log has to exist before the window opens, since the failure is raised during the
    // opening. The comparison below also fixes the number of reports at one.
    UnobservedFailureLog unobserved;
    bed.Open(std::make_shared<ScenicLogic::Battle::Types::ShopSpawnWindowData>(c.type));
    EXPECT_EQ(unobserved.failures, std::vector<std::string>{c.message});
    auto* window = bed.Window<ShopSpawnWindow>();
    ASSERT_NE(window, nullptr);
    // Turning the window's interaction off blocks the purchase but must not block the decline
    // button, which is the only way out pressed here.
    EXPECT_FALSE(window->Interactable()) << "nothing to buy";
    ASSERT_TRUE(bed.scenic.driver.Click(kShopSpawnPanel + "declineButton")) << "but the game is not stuck";
    bed.scenic.loop.Step(3);
    EXPECT_EQ(bed.manager->ActiveWindow(), nullptr);
    EXPECT_FALSE(bed.scenic.pause->IsPaused());
    EXPECT_FALSE(bed.rules->Get<ShopSpawnsManager>()->GetShopSpawnStateByType(c.type).IsBought);
    EXPECT_EQ(bed.Wallet().GetCurrencyAmount(CurrencyType::Soft), 100);
    EXPECT_EQ(bed.Wallet().GetCurrencyAmount(CurrencyType::Hard), 100);
  }
}

}  // namespace
}  // namespace TW::RH::Tests::OfferWindows
