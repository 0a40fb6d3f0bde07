// The in-battle stat shop over the game's own stats (attack and health: five levels from 100 soft at
// hero level 1, then 250 at level 2...; dodge: three levels, 0.01 each, from 100 soft).
#include <gtest/gtest.h>

#include "Engine/Ui/Text.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/ShopWindow.h"
#include "ScenicLogic/RulesWindowBed.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::OfferWindows {
namespace {

using CL::BattleLogic::UpgradeStats::UpgradeStatsManager;
using CL::BattleLogic::UpgradeStats::UpgradeType;
using ScenicLogic::Battle::UI::WindowManagement::Windows::Offers::FormatStatNumber;
using ScenicLogic::Battle::UI::WindowManagement::Windows::Offers::ShopWindow;

// Card names are this prefix followed by "Card", a zero-based index and the element's path inside
// the card, which the fixture's helpers put together.
const std::string kCards = "BattleWindows/CommonShopWindow/Panel/Cards/";

class ShopWindowTest : public ::testing::Test, public RulesWindowBed {
 protected:
  // The order of the types decides the card index: with the default list Attack is card 0, Health
  // card 1 and Dodge card 2. Tests that pass another list have to count from that list.
  void OpenShop(std::vector<UpgradeType> types = {UpgradeType::Attack, UpgradeType::Health,
                                                  UpgradeType::Dodge}) {
    Open(std::make_shared<ScenicLogic::Battle::Types::CommonShopWindowData>(std::move(types)));
  }
  [[nodiscard]] std::string Text(int card, const std::string& path) const {
    return scenic.driver.Text(kCards + "Card" + std::to_string(card) + "/" + path);
  }
  [[nodiscard]] bool Enabled(int card) const {
    return scenic.driver.Interactable(kCards + "Card" + std::to_string(card) + "/BuyButton");
  }
  [[nodiscard]] bool Locked(int card) const {
    return scenic.driver.IsActive(kCards + "Card" + std::to_string(card) + "/Lock");
  }
  bool Buy(int card) { return scenic.driver.Click(kCards + "Card" + std::to_string(card) + "/BuyButton"); }
  // Levels are raised through the manager, not the window, until no next level is left. The loop
  // ends only when that data runs out, so each upgrade has to go through; the tests that call this
  // first set hero level 9 and pay in 100000 soft.
  void BuyAll(UpgradeType type) const {
    auto stats = rules->Get<UpgradeStatsManager>();
    while (stats->GetCurrentStatsData(type) != nullptr) stats->UpgradeStatsLevel(type);
  }
  [[nodiscard]] int32_t Level(UpgradeType type) const {
    return rules->Get<UpgradeStatsManager>()->GetCurrentLevel(type);
  }
};

// With exactly 100 soft and three cards at 100 each, all three are enabled: each card is judged by
// itself against the whole balance, although only one of them can be bought.
TEST_F(ShopWindowTest, TheShopShowsItsStatsInOrderAndHidesTheCardsBeyondThem) {
  rules->SetHeroLevel(1);
  Pay(CurrencyType::Soft, 100);
  OpenShop();
  ASSERT_NE(Window<ShopWindow>(), nullptr);
  EXPECT_TRUE(scenic.pause->IsPaused());
  const char* names[] = {"Attack", "Health", "Dodge"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_TRUE(scenic.driver.IsActive(kCards + "Card" + std::to_string(i)));
    EXPECT_EQ(Text(i, "Name"), names[i]);
    EXPECT_EQ(Text(i, "BuyButton/Cost"), "100");
    EXPECT_EQ(Text(i, "Lock/NeedLevel"), "Level 1");
    EXPECT_TRUE(Enabled(i));
    EXPECT_FALSE(Locked(i));
    EXPECT_EQ(scenic.driver.Sprite(kCards + "Card" + std::to_string(i) + "/BuyButton/CurrencyIcon"),
              "Shop/Soft");
  }
  EXPECT_EQ(scenic.driver.Sprite(kCards + "Card2/Icon"), "Shop/dodge");
  // The text gives the present value, 0 before any level is bought, and then in green the value
  // the next level brings.
  EXPECT_EQ(Text(2, "Description"), "Dodge: 0 <color=green>0.01");
  EXPECT_FALSE(scenic.driver.IsActive(kCards + "Card3")) << "a fourth card without a stat is hidden";
}

// A purchase refreshes every card's buy state (the wallet changed) and the bought card's whole content;
// the others keep their texts.
TEST_F(ShopWindowTest, BuyingALevelRefreshesEveryBuyStateAndOnlyTheBoughtCardsContent) {
  rules->SetHeroLevel(1);
  Pay(CurrencyType::Soft, 100);
  OpenShop();
  // The marker is written over the real description by hand. A full refresh of card 1 would
  // overwrite it, so finding it after the purchase proves that only the buy state was touched.
  scenic.driver.Get(kCards + "Card1/Description").Get<Engine::Ui::Text>()->SetValue("as shown before");
  ASSERT_TRUE(Buy(0));
  ASSERT_NE(Window<ShopWindow>(), nullptr) << "the shop stays open";
  EXPECT_EQ(Level(UpgradeType::Attack), 1);
  EXPECT_EQ(Text(0, "BuyButton/Cost"), "250") << "the bought card shows its next level";
  EXPECT_EQ(Text(0, "Lock/NeedLevel"), "Level 2");
  // The hero is still at level 1 while the next attack level needs 2, so the card locks whatever
  // the balance is.
  EXPECT_TRUE(Locked(0));
  // The purchase took the balance from 100 to 0, below the 100 these two cards cost, although
  // nothing about their stats has changed.
  EXPECT_FALSE(Enabled(1)) << "nothing left to pay with";
  EXPECT_FALSE(Enabled(2));
  EXPECT_EQ(Text(1, "Description"), "as shown before") << "only the buy state of the others";
}

// Once a stat has no next level there is no data to take a price or a required level from. The
// card keeps its name, shows empty texts and locks, and its currency icon has to come from another
// source than the price.
TEST_F(ShopWindowTest, AStatAtItsLastLevelIsLockedAndCarriesTheCurrencyOfItsGroup) {
  rules->SetHeroLevel(9);
  Pay(CurrencyType::Soft, 100000);
  BuyAll(UpgradeType::Attack);
  BuyAll(UpgradeType::Dodge);
  OpenShop();
  EXPECT_EQ(Text(0, "Name"), "Attack");
  EXPECT_EQ(Text(0, "Description"), "");
  EXPECT_EQ(Text(0, "BuyButton/Cost"), "");
  EXPECT_EQ(Text(0, "Lock/NeedLevel"), "");
  EXPECT_FALSE(Enabled(0));
  EXPECT_TRUE(Locked(0));
  EXPECT_EQ(scenic.driver.Sprite(kCards + "Card0/BuyButton/CurrencyIcon"), "Shop/Soft");
  // While dodge still had levels its icon was the soft one, taken from the price of 100 soft; at
  // the last level it changes to that of its group.
  EXPECT_EQ(scenic.driver.Sprite(kCards + "Card2/BuyButton/CurrencyIcon"), "Shop/Hard") << "Dodge is 52";
  EXPECT_TRUE(Locked(2));
}

// Buying attack refreshes the buy state of all the cards, including health, which has no next
// level. That card has to stay locked even though the remaining balance is large.
TEST_F(ShopWindowTest, WithHealthAtItsLastLevelABuyElsewhereLeavesItLocked) {
  rules->SetHeroLevel(9);
  Pay(CurrencyType::Soft, 100000);
  BuyAll(UpgradeType::Health);
  OpenShop();
  ASSERT_TRUE(Buy(0));
  EXPECT_EQ(Level(UpgradeType::Attack), 1);
  EXPECT_FALSE(Enabled(1));
  EXPECT_TRUE(Locked(1));
  EXPECT_TRUE(Enabled(2));
  EXPECT_FALSE(Locked(2));
}

// The window is shown and closed three times before the purchase. If each showing added another
// handler to the buy button, one press would buy several levels; the large balance and hero level
// 9 leave room for that, so a level of exactly 1 rules it out.
TEST_F(ShopWindowTest, TheKeptShopShownAgainBuysOneLevelAPress) {
  rules->SetHeroLevel(9);
  Pay(CurrencyType::Soft, 100000);
  for (int i = 0; i < 3; ++i) {
    OpenShop();
    ASSERT_NE(Window<ShopWindow>(), nullptr);
    ASSERT_TRUE(scenic.driver.Click(Tests::WindowPaths::CommonShopWindow::kPanelDeclineButton));
    scenic.loop.Step(2);
    // The next round may start only once the window has gone, otherwise it would not test a fresh
    // showing.
    ASSERT_EQ(Window<ShopWindow>(), nullptr);
  }
  // The earlier requests had three stats. With one, dodge moves from card 2 to card 0, and the
  // cards left over from before have to be hidden again.
  OpenShop({UpgradeType::Dodge});
  EXPECT_EQ(Text(0, "Name"), "Dodge") << "a new request's stats";
  EXPECT_FALSE(scenic.driver.IsActive(kCards + "Card1"));
  ASSERT_TRUE(Buy(0));
  EXPECT_EQ(Level(UpgradeType::Dodge), 1);
}

// A 0 after the point always prints its digit, a # prints it only when it is needed: 3 gives "3.0"
// with "0.0" but "3" with "0.##". Digits beyond the format are rounded, so 12.6 with "0" becomes
// 13.
TEST(StatNumberFormatTest, OptionalDigitsDropTheirTrailingZeros) {
  const struct {
    float value;
    const char* format;
    const char* text;
  } cases[] = {{12.0f, "0", "12"},  {12.6f, "0", "13"},   {0.01f, "0.##", "0.01"}, {0.5f, "0.##", "0.5"},
               {3.0f, "0.##", "3"}, {3.0f, "0.0", "3.0"}, {0.125f, "0.#", "0.1"}};
  for (const auto& c : cases)
    EXPECT_EQ(FormatStatNumber(c.value, c.format), c.text) << c.format << " " << c.value;
}

}  // namespace
}  // namespace TW::RH::Tests::OfferWindows
