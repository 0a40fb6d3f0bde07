// The mercenary spot's window over the game's own mercenaries (the miner: levels 1 to 3 for 300, 800 and
// 2000 soft at hero levels 1, 2 and 4, gathering 5, 5 and 10 more a minute; 5 blood essence an advert).
#include <gtest/gtest.h>

#include "EventRecorder.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/MercenaryWindow.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/RulesWindowBed.h"

namespace TW::RH::Tests::OfferWindows {
namespace {

using ScenicLogic::Battle::UI::WindowManagement::Windows::Offers::MercenaryWindow;

// Follows the mercenary window from its opening through purchases and adverts, comparing labels
// and button states with the rules' own record and the wallet. The single-run tests use the bed
// the fixture inherits, while the two tables build a separate bed per row so that levels and
// balances do not carry over. Hiding keeps the window: it can be shown again and its labels can
// still be read, which two of the tests rely on.
const std::string kMercenaryPanel = "BattleWindows/MercenaryWindow/Panel/";
const std::string kMercenaryCard = kMercenaryPanel + "Cards/Card0/";

class MercenaryWindowTest : public ::testing::Test, public RulesWindowBed {
 protected:
  void OpenMiner() { Open(std::make_shared<ScenicLogic::Battle::Types::MercenaryWindowData>("miner")); }
  [[nodiscard]] std::string Text(const std::string& path) const {
    return scenic.driver.Text(kMercenaryPanel + path);
  }
  // Taken from the rules' state and not from a label, so a purchase is checked apart from what the
  // window shows.
  [[nodiscard]] int32_t MinerLevel() const {
    return Mercenaries().GetMercenaryStateByType("miner")->CurrentLevel;
  }
};

// enabled says that the wallet can pay, and locked that the hero's level is too low or no level is
// left; the button may be pressed when enabled holds and locked does not.
struct LevelCase {
  const char* name;
  int32_t level;
  int32_t heroLevel;
  int64_t soft;
  const char* description;
  const char* cost;
  const char* needLevel;
  bool enabled;
  bool locked;
  const char* power;
};

// Not hired, in the middle and at the last level; with and without the money and the hero's level.
TEST_F(MercenaryWindowTest, TheViewShowsTheNextLevelsPriceAndGatheringOrNothingAtTheLastLevel) {
  // power adds up the levels reached (5, then 5 + 5 = 10, then 10 + 10 = 20), and the
  // description's green number is the same sum one level on. 300 and 299 sit on either side of the
  // first price; 5000 covers the 2000 of level 3, so there the hero's level alone stops the sale.
  const LevelCase cases[] = {
      {"not hired, affordable", 0, 1, 300, "Crystals a minute: 0 <color=green>5", "300", "Level 1", true,
       false, "Gathers 0 a minute"},
      {"not hired, 299 soft", 0, 1, 299, "Crystals a minute: 0 <color=green>5", "300", "Level 1", false,
       false, "Gathers 0 a minute"},
      {"level 2 of 3, hero too low", 2, 3, 5000, "Crystals a minute: 10 <color=green>20", "2000", "Level 4",
       true, true, "Gathers 10 a minute"},
      {"at the last level", 3, 9, 5000, "", "", "", false, true, "Gathers 20 a minute"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RulesWindowBed bed;
    bed.rules->SetHeroLevel(9);
    bed.Pay(CurrencyType::Soft, 300 + 800 + 2000);
    for (int32_t i = 0; i < c.level; ++i) bed.Mercenaries().UpgradeLevelMercenarySpotByType("miner");
    ASSERT_EQ(bed.Mercenaries().GetMercenaryStateByType("miner")->CurrentLevel, c.level);
    // Level 9 and 3100 soft let the loop reach the row's level; what is left over (3100, 3100,
    // 2000 and 0 for the four rows) is spent here so that the wallet then holds exactly the row's
    // soft.
    bed.Wallet().TryToSpendCurrency(CurrencyType::Soft, bed.Wallet().GetCurrencyAmount(CurrencyType::Soft));
    bed.Pay(CurrencyType::Soft, c.soft);
    // Set after the upgrades, because they needed the higher level.
    bed.rules->SetHeroLevel(c.heroLevel);
    bed.Open(std::make_shared<ScenicLogic::Battle::Types::MercenaryWindowData>("miner"));
    auto* window = bed.Window<MercenaryWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(bed.scenic.pause->IsPaused());
    auto& driver = bed.scenic.driver;
    EXPECT_EQ(driver.Text(kMercenaryCard + "Name"), "Miner");
    EXPECT_EQ(driver.Sprite(kMercenaryCard + "Icon"), "Shop/icon_mercenary_miner");
    EXPECT_EQ(driver.Text(kMercenaryCard + "Description"), c.description);
    // The text is set even when the label is hidden: the third row expects 2000 here although the
    // lock hides the price.
    EXPECT_EQ(driver.Text(kMercenaryCard + "BuyButton/Cost"), c.cost);
    EXPECT_EQ(driver.Sprite(kMercenaryCard + "BuyButton/CurrencyIcon"), "Shop/Soft");
    EXPECT_EQ(driver.Text(kMercenaryCard + "Lock/NeedLevel"), c.needLevel);
    // Affordable but locked is still not for sale.
    EXPECT_EQ(driver.Interactable(kMercenaryCard + "BuyButton"), c.enabled && !c.locked);
    EXPECT_EQ(driver.IsActive(kMercenaryCard + "Lock"), c.locked);
    EXPECT_EQ(driver.IsActive(kMercenaryCard + "BuyButton/Cost"), !c.locked);
    EXPECT_EQ(driver.Text(kMercenaryPanel + "collectPower"), c.power);
    EXPECT_EQ(driver.Text(kMercenaryPanel + "bloodEssenceButton/count"), "5");
  }
}

TEST_F(MercenaryWindowTest, BuyingKeepsTheWindowOpenAndShowsTheNewLevelAtOnce) {
  rules->SetHeroLevel(2);
  // 300 + 800 for the first two levels, which hero level 2 allows. The third needs 2000 soft and
  // level 4, so after two presses both conditions fail.
  Pay(CurrencyType::Soft, 1100);
  OpenMiner();
  ASSERT_TRUE(scenic.driver.Click(kMercenaryCard + "BuyButton"));
  scenic.loop.Step(1);
  ASSERT_NE(Window<MercenaryWindow>(), nullptr) << "the window stays open";
  EXPECT_EQ(MinerLevel(), 1);
  EXPECT_EQ(Wallet().GetCurrencyAmount(CurrencyType::Soft), 800);
  EXPECT_EQ(Text("collectPower"), "Gathers 5 a minute") << "the window follows the rules' own record";
  EXPECT_EQ(scenic.driver.Text(kMercenaryCard + "Description"), "Crystals a minute: 5 <color=green>10");
  EXPECT_EQ(scenic.driver.Text(kMercenaryCard + "BuyButton/Cost"), "800");

  ASSERT_TRUE(scenic.driver.Click(kMercenaryCard + "BuyButton"));
  scenic.loop.Step(1);
  EXPECT_EQ(MinerLevel(), 2) << "one level a press";
  EXPECT_EQ(Wallet().GetCurrencyAmount(CurrencyType::Soft), 0);
  EXPECT_FALSE(scenic.driver.Interactable(kMercenaryCard + "BuyButton")) << "2000 soft is out of reach";
  EXPECT_TRUE(scenic.driver.IsActive(kMercenaryCard + "Lock")) << "and level 4 too";
}

// A price the wallet cannot pay says so when pressed, and buys nothing; a card locked by the hero's level
// shows the level it needs instead, and its press says nothing more.
TEST_F(MercenaryWindowTest, APressOnAPriceTheWalletCannotPaySaysSo) {
  rules->SetHeroLevel(1);
  Pay(CurrencyType::Soft, 142);
  OpenMiner();
  // Starts after the window is open, so the one message counted comes from the press.
  EventRecorder<ScenicLogic::Meta::Meta_SystemMessageEvent> said(*scenic.bus);
  ASSERT_FALSE(scenic.driver.Interactable(kMercenaryCard + "BuyButton"));
  // The press reaches the button although it is not interactable, and the message depends on that.
  // 142 soft is short of the first price of 300, while hero level 1 is enough for it, so no lock
  // is involved.
  ASSERT_TRUE(scenic.driver.Click(kMercenaryCard + "BuyButton"));
  scenic.loop.Step(1);
  ASSERT_EQ(said.Of<ScenicLogic::Meta::Meta_SystemMessageEvent>().size(), 1u);
  EXPECT_EQ(said.Of<ScenicLogic::Meta::Meta_SystemMessageEvent>()[0].message, "Window_shop_system_soft");
  EXPECT_EQ(MinerLevel(), 0);
  EXPECT_EQ(Wallet().GetCurrencyAmount(CurrencyType::Soft), 142);
}

TEST_F(MercenaryWindowTest, ShowingTheKeptWindowAgainBuysOneLevelAPress) {
  rules->SetHeroLevel(9);
  Pay(CurrencyType::Soft, 5000);
  // Each round shows and hides the same window. Were the button's handler added again at every
  // showing, the press at the end would buy several levels, and neither money (5000 against 3100)
  // nor hero level 9 would stop it.
  for (int i = 0; i < 3; ++i) {
    OpenMiner();
    ASSERT_NE(Window<MercenaryWindow>(), nullptr);
    ASSERT_TRUE(scenic.driver.Click(kMercenaryPanel + "declineButton"));
    scenic.loop.Step(2);
    ASSERT_EQ(Window<MercenaryWindow>(), nullptr);
  }
  OpenMiner();
  ASSERT_TRUE(scenic.driver.Click(kMercenaryCard + "BuyButton"));
  EXPECT_EQ(MinerLevel(), 1);
}

struct BloodCase {
  const char* name;
  bool available;
  bool earned;
  int64_t paid;
};

TEST_F(MercenaryWindowTest, TheAdvertPaysTheMercenarysBloodEssenceOnlyWhenWatched) {
  const BloodCase cases[] = {
      {"watched", true, true, 5}, {"left early", true, false, 0}, {"none", false, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RulesWindowBed bed;
    bed.ads->SetOutcomes({.RewardedAvailable = c.available, .RewardedEarned = c.earned});
    bed.Open(std::make_shared<ScenicLogic::Battle::Types::MercenaryWindowData>("miner"));
    ASSERT_TRUE(bed.scenic.driver.Click(kMercenaryPanel + "bloodEssenceButton"));
    bed.scenic.loop.Step(1);
    // The bed starts with no blood essence, so the balance is the payment itself.
    EXPECT_EQ(bed.Wallet().GetCurrencyAmount(CurrencyType::BloodEssence), c.paid);
    EXPECT_NE(bed.Window<MercenaryWindow>(), nullptr) << "the window stays open";
  }
}

// The wallet's blood essence in full digits, followed while the window is shown: paid by the advert, spent
// elsewhere while it is hidden, caught up when it shows again.
TEST_F(MercenaryWindowTest, TheBloodEssenceLabelFollowsTheWalletWhileShownAndCatchesUpWhenShownAgain) {
  const std::string label = kMercenaryPanel + "wallet/amount";
  Pay(CurrencyType::BloodEssence, 1234567);
  ads->SetOutcomes({.RewardedAvailable = true, .RewardedEarned = true});
  OpenMiner();
  ASSERT_NE(Window<MercenaryWindow>(), nullptr);
  EXPECT_EQ(scenic.driver.Text(label), "1234567") << "not shortened";
  EXPECT_EQ(scenic.driver.Sprite(kMercenaryPanel + "wallet/icon"), "Shop/BloodEssence");
  ASSERT_TRUE(scenic.driver.Click(kMercenaryPanel + "bloodEssenceButton"));
  scenic.loop.Step(1);
  EXPECT_EQ(scenic.driver.Text(label), "1234572") << "the advert's 5, without reopening";

  ASSERT_TRUE(scenic.driver.Click(kMercenaryPanel + "declineButton"));
  scenic.loop.Step(2);
  ASSERT_EQ(Window<MercenaryWindow>(), nullptr);
  // 1234572 - 1234000 = 572. It is spent while the window is hidden, so the label must keep its
  // old text until the next showing reads the wallet again.
  ASSERT_TRUE(Wallet().TryToSpendCurrency(CurrencyType::BloodEssence, 1234000));
  EXPECT_EQ(scenic.driver.Text(label), "1234572") << "the hidden window follows nothing";
  OpenMiner();
  EXPECT_EQ(scenic.driver.Text(label), "572");
  // The soft payment must leave no trace in the label: 572 + 8 is 580.
  Pay(CurrencyType::Soft, 10);
  Pay(CurrencyType::BloodEssence, 8);
  EXPECT_EQ(scenic.driver.Text(label), "580") << "it goes on following";
}

}  // namespace
}  // namespace TW::RH::Tests::OfferWindows
