// The altar's windows over the game's own altar (open from hero level 5; offline and online upgrades
// for 50 and 120 blood essence at hero levels 6 and 8; places 1, 1, 2 for 60 and 150 at levels 6 and 7;
// an advert doubles the altar's collection, the banner's adds half).
#include <gtest/gtest.h>

#include "Engine/Ui/Graphic.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/MercenaryAltarWindow.h"
#include "ScenicLogic/RulesWindowBed.h"

namespace TW::RH::Tests::OfferWindows {
namespace {

using CL::TimeManagement::Timestamp;
using ScenicLogic::Battle::UI::WindowManagement::Windows::Offers::MercenaryAltarBannerWindow;
using ScenicLogic::Battle::UI::WindowManagement::Windows::Offers::MercenaryAltarWindow;

// Drives the altar window and its banner through a UI test driver, against the game's own
// mercenary rules and wallet. AltarBed prepares the rules (a last-level miner at the altar,
// minutes of gathering), then the tests open a window by its data type, press buttons by path and
// compare the labels with what the rules and the wallet report. Amounts have to be read before a
// press, because collecting empties the altar. The tables build a new bed per row, so no balance
// carries over.
const std::string kAltarPanel = "BattleWindows/MercenaryAltarWindow/Panel/";
const std::string kBanner = "BattleWindows/MercenaryAltarBannerWindow/Panel/";

class AltarBed : public RulesWindowBed {
 public:
  // The miner raised to its last level and placed at the altar, as the world does.
  void PlaceMiner() {
    // Level 9 clears the hero level gates of the miner's three upgrades. It stays set after this
    // call, so a test that wants a lower level must set it afterwards.
    rules->SetHeroLevel(9);
    Pay(CurrencyType::Soft, 300 + 800 + 2000);
    for (int i = 0; i < 3; ++i) Mercenaries().UpgradeLevelMercenarySpotByType("miner");
    Mercenaries().PlaceMercenaryAtAltar("miner");
    ASSERT_TRUE(Mercenaries().IsMercenaryPlacedAtAltar("miner"));
  }
  // Online gathering steps of one minute each.
  void Gather(int steps) {
    for (int i = 0; i < steps; ++i) {
      // The clock moves before the tick, which is handed the new time. The tick is called
      // directly, so gathering goes on under the pause that an open window sets.
      device.Advance(60 * 1000);
      Mercenaries().Tick(Timestamp(device.Now()));
    }
  }
  void OpenAltar() { Open(std::make_shared<ScenicLogic::Battle::Types::MercenaryAltarWindowData>()); }
  [[nodiscard]] std::string Text(const std::string& path) const {
    return scenic.driver.Text(kAltarPanel + path);
  }
  [[nodiscard]] bool Interactable(const std::string& path) const {
    return scenic.driver.Interactable(kAltarPanel + path);
  }
  [[nodiscard]] bool Active(const std::string& path) const {
    return scenic.driver.IsActive(kAltarPanel + path);
  }
};

// A null rosterCost means the price label must be hidden, and a null lockText means the lock's
// text is not checked. MAX counts as a shown price, although its button is disabled.
struct ButtonCase {
  const char* name;
  int32_t heroLevel;
  int64_t blood;
  int rosterBought;
  const char* places;
  const char* rosterCost;
  bool rosterEnabled;
  bool rosterLocked;
  const char* lockText;
  bool offlineEnabled;
};

// The places in use over the places in all, the price of the next upgrade, "MAX" at the last one and
// the lock with the hero level an upgrade waits for.
TEST(MercenaryAltarWindowTest, PlacesPricesMaxAndLocksFollowTheUpgradesAndTheHerosLevel) {
  // The blood sums sit on the prices: 60 pays for the roster (60) or the offline upgrade (50), 49
  // for neither, and 260 less both roster upgrades (60 + 150) leaves exactly the 50 that offline
  // costs. With 500 at hero level 5 money is no obstacle, so the lock alone decides.
  const ButtonCase cases[] = {
      {"hero level 5: every upgrade waits for level 6", 5, 500, 0, "1/1", nullptr, false, true, "Level 6",
       false},
      {"level 6 with 60 blood essence", 6, 60, 0, "1/1", "60", true, false, nullptr, true},
      {"level 6 with 49", 6, 49, 0, "1/1", "60", false, false, nullptr, false},
      {"roster at its last level, 50 left", 9, 260, 2, "1/2", "MAX", false, false, nullptr, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AltarBed bed;
    bed.PlaceMiner();
    bed.Pay(CurrencyType::BloodEssence, c.blood);
    for (int i = 0; i < c.rosterBought; ++i) {
      const auto next = bed.Mercenaries().GetAltarUpgradesData().RosterNextData;
      ASSERT_TRUE(next);
      bed.Mercenaries().UpgradeAltar(*next);
    }
    // Lowered after the purchases, which needed hero levels 6 and 7, and before the window opens,
    // so that the window sees the row's level.
    bed.rules->SetHeroLevel(c.heroLevel);
    bed.OpenAltar();
    ASSERT_NE(bed.Window<MercenaryAltarWindow>(), nullptr);
    EXPECT_TRUE(bed.scenic.pause->IsPaused());
    EXPECT_EQ(bed.Text("places/amount"), c.places);
    EXPECT_EQ(bed.Interactable("roster/Button"), c.rosterEnabled);
    EXPECT_EQ(bed.Active("roster/Lock"), c.rosterLocked);
    EXPECT_EQ(bed.Active("roster/Button/Cost"), c.rosterCost != nullptr);
    if (c.rosterCost != nullptr) {
      EXPECT_EQ(bed.Text("roster/Button/Cost"), c.rosterCost);
    }
    if (c.lockText != nullptr) {
      EXPECT_EQ(bed.Text("roster/Lock/text"), c.lockText);
    }
    EXPECT_EQ(bed.Interactable("offline/Button"), c.offlineEnabled);
    EXPECT_EQ(bed.scenic.driver.Sprite(kAltarPanel + "roster/Button/CurrencyIcon"), "Shop/BloodEssence");
  }
}

TEST(MercenaryAltarWindowTest, BuyingAnUpgradeRefreshesTheWindowAndTheRosterCountdown) {
  AltarBed bed;
  bed.PlaceMiner();
  // 60 + 150, the price of both roster upgrades, so the balance goes 210, 150, 0. The hero stays
  // at level 9 and no lock gets in the way.
  bed.Pay(CurrencyType::BloodEssence, 210);
  bed.OpenAltar();
  EXPECT_EQ(bed.Text("wallet/amount"), "210");
  EXPECT_EQ(bed.scenic.driver.Sprite(kAltarPanel + "wallet/icon"), "Shop/BloodEssence");
  // The places go 1, 1, 2 with the upgrades, so the first purchase brings no place and just
  // shortens this countdown.
  EXPECT_EQ(bed.Text("roster/nextRoster"), "2 more for a new place");
  ASSERT_TRUE(bed.scenic.driver.Click(kAltarPanel + "roster/Button"));
  EXPECT_EQ(bed.Wallet().GetCurrencyAmount(CurrencyType::BloodEssence), 150);
  EXPECT_EQ(bed.Text("wallet/amount"), "150") << "the wallet's balance after the purchase";
  EXPECT_EQ(bed.Text("roster/Button/Cost"), "150");
  EXPECT_EQ(bed.Text("roster/nextRoster"), "1 more for a new place");
  ASSERT_TRUE(bed.scenic.driver.Click(kAltarPanel + "roster/Button"));
  EXPECT_EQ(bed.Text("places/amount"), "1/2");
  EXPECT_EQ(bed.Text("roster/Button/Cost"), "MAX");
  EXPECT_FALSE(bed.Active("roster/nextRoster"));
  EXPECT_NE(bed.Window<MercenaryAltarWindow>(), nullptr);
}

TEST(MercenaryAltarWindowTest, TheGatheringIsFollowedWhileOpenAndCollectedAsItIs) {
  AltarBed bed;
  bed.PlaceMiner();
  bed.OpenAltar();
  EXPECT_EQ(bed.Text("collected/amount"), "0");
  EXPECT_FALSE(bed.Interactable("collectButton")) << "nothing gathered";
  EXPECT_FALSE(bed.Interactable("rvCollectButton"));
  bed.Gather(3);
  // Read before the press, which empties the altar. The value read with false is the amount
  // without the advert's doubling: the label shows it and collectButton pays it once.
  const int64_t gathered = bed.Mercenaries().GetAllAltarMercenariesCollectAmount(false);
  ASSERT_GT(gathered, 0);
  EXPECT_EQ(bed.Text("collected/amount"), std::to_string(gathered)) << "without closing the window";
  EXPECT_TRUE(bed.Interactable("collectButton"));
  EXPECT_GT(bed.scenic.driver.Get(kAltarPanel + "online/Fill").Get<Engine::Ui::Image>()->FillAmount(), 0.0f);

  const int64_t soft = bed.Wallet().GetCurrencyAmount(CurrencyType::Soft);
  ASSERT_TRUE(bed.scenic.driver.Click(kAltarPanel + "collectButton"));
  EXPECT_EQ(bed.Wallet().GetCurrencyAmount(CurrencyType::Soft), soft + gathered);
  EXPECT_EQ(bed.Text("collected/amount"), "0");
  EXPECT_FALSE(bed.Interactable("collectButton"));

  bed.scenic.driver.Click(kAltarPanel + "closeButton");
  bed.scenic.loop.Step(2);
  ASSERT_EQ(bed.Window<MercenaryAltarWindow>(), nullptr);
  // Two more minutes are gathered after the window has gone; the gathering it followed must
  // neither need it nor pause the game again.
  bed.Gather(2);
  EXPECT_FALSE(bed.scenic.pause->IsPaused());
}

// factor is what the wallet must gain as a multiple of the altar's amount, with 0 for no payment.
// The banner's test uses it as a yes or no, since its bonus is checked as a lower bound.
struct AdvertCase {
  const char* name;
  bool available;
  bool earned;
  int64_t factor;
};

TEST(MercenaryAltarWindowTest, AnAdvertDoublesTheCollectionAndAFailedOneSaysSoAndKeepsTheWindow) {
  const AdvertCase cases[] = {
      {"watched", true, true, 2}, {"left early", true, false, 0}, {"none", false, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AltarBed bed;
    bed.PlaceMiner();
    bed.Gather(3);
    bed.ads->SetOutcomes({.RewardedAvailable = c.available, .RewardedEarned = c.earned});
    EventRecorder<ScenicLogic::Meta::Meta_SystemMessageEvent> messages(*bed.scenic.bus);
    bed.OpenAltar();
    const int64_t gathered = bed.Mercenaries().GetAllAltarMercenariesCollectAmount(false);
    const int64_t soft = bed.Wallet().GetCurrencyAmount(CurrencyType::Soft);
    ASSERT_TRUE(bed.scenic.driver.Click(kAltarPanel + "rvCollectButton"));
    // The doubling is the whole payment, not an extra on top: with 60 gathered, a watched advert
    // adds 120 and a failed one adds 0.
    EXPECT_EQ(bed.Wallet().GetCurrencyAmount(CurrencyType::Soft), soft + c.factor * gathered);
    EXPECT_NE(bed.Window<MercenaryAltarWindow>(), nullptr);
    EXPECT_EQ(messages.Of<ScenicLogic::Meta::Meta_SystemMessageEvent>().size(), c.factor == 0 ? 1u : 0u);
  }
}

TEST(MercenaryAltarWindowTest, TheBannerCollectsEverythingForAnAdvertAndClosesEitherWay) {
  const AdvertCase cases[] = {{"watched", true, true, 1}, {"left early", true, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AltarBed bed;
    bed.PlaceMiner();
    bed.Gather(4);
    bed.ads->SetOutcomes({.RewardedAvailable = c.available, .RewardedEarned = c.earned});
    EventRecorder<ScenicLogic::Meta::Meta_SystemMessageEvent> messages(*bed.scenic.bus);
    bed.Open(std::make_shared<ScenicLogic::Battle::Types::MercenaryAltarBannerWindowData>());
    ASSERT_NE(bed.Window<MercenaryAltarBannerWindow>(), nullptr);
    EXPECT_TRUE(bed.scenic.pause->IsPaused());
    const int64_t all = bed.Mercenaries().GetAllMercenariesCollectAmount();
    EXPECT_EQ(bed.scenic.driver.Text(kBanner + "collected/amount"), std::to_string(all));
    const int64_t soft = bed.Wallet().GetCurrencyAmount(CurrencyType::Soft);
    ASSERT_TRUE(bed.scenic.driver.Click(kBanner + "showRvButton"));
    bed.scenic.loop.Step(2);
    EXPECT_EQ(bed.Window<MercenaryAltarBannerWindow>(), nullptr);
    if (c.factor > 0) {
      // A lower bound, not the exact sum: with 80 gathered the wallet must grow by more than 80,
      // so a payment without the bonus fails.
      EXPECT_GT(bed.Wallet().GetCurrencyAmount(CurrencyType::Soft), soft + all) << "with the banner's bonus";
    } else {
      EXPECT_EQ(bed.Wallet().GetCurrencyAmount(CurrencyType::Soft), soft);
      EXPECT_EQ(messages.Of<ScenicLogic::Meta::Meta_SystemMessageEvent>().size(), 1u);
    }
  }
}

}  // namespace
}  // namespace TW::RH::Tests::OfferWindows
