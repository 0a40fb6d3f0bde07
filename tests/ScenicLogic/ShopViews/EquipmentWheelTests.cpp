// The equipment wheel: the spin's plan and rest on the real clock at several frame rates, the chain of
// upgrade stops drawn before the wheel turns, the reset time, and the played wheel at its zone, paid in
// crystals and by an advert, whose prize and prices a restart keeps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClearSpot.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/ProgressionEvents.h"
#include "CoreLogic/Roulette/RouletteManager.h"
#include "Engine/Random.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "EventRecorder.h"
#include "HeadlessGame.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/UI/Triggers/WindowByPlayerTrigger.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/EquipmentRoulette/EquipmentRouletteWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/EquipmentRoulette/RouletteSpin.h"
#include "ScenicLogic/UI/InputLock.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::EquipmentWheel {
namespace {
namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
namespace Wheel = SL::Battle::UI::WindowManagement::Windows::EquipmentRoulette;
using CL::Equipment::EquipmentType;
using CL::Equipment::Rarity;

// The shorter way round between two angles, with whole turns ignored. For 350 and 10 the remainder
// is 340, and the smaller of 340 and 20 is 20. A plain difference would report a wheel resting
// just across the zero mark as almost a full turn off.
float Gap(float a, float b) {
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return std::min(d, 360.0f - d);
}

TEST(WheelSpin, PlansTheTurnsToTheSlotAndComesToRestWithinOneStepsTravelAtAnyFrameRate) {
  const Wheel::RouletteSettings settings;
  EXPECT_FLOAT_EQ(Wheel::RouletteSpin::Validated(settings).brakingForce, 360.0f)
      << "the defaults' brake is raised";
  EXPECT_EQ(SL::Battle::UI::FortuneTeller::FortuneWheelSpin::SlotAngle(1, 8), 45);
  // 360 / 7 is about 51.43, so this pins down that the slot angle is cut to whole degrees, while
  // eight slots divide evenly into 45.
  EXPECT_EQ(SL::Battle::UI::FortuneTeller::FortuneWheelSpin::SlotAngle(1, 7), 51);
  for (const float fps : {30.0f, 60.0f, 144.0f}) {
    SCOPED_TRACE(fps);
    Wheel::RouletteSpin spin(settings, 8, 3, 0.0f);
    // Slot 3 of 8 lies at 3 * 45 = 135 degrees, and four full turns bring the race to 1575.
    EXPECT_FLOAT_EQ(spin.RaceDistance(), 135.0f + 4.0f * 360.0f);
    const float dt = 1.0f / fps;
    // A negative value marks the end of the race as not yet seen, so only the first frame found in
    // the Roll phase is recorded. It is read before Step, while the wheel still stands where the
    // race left it.
    float raceEnd = -1.0f;
    int frames = 0;
    // The frame limit turns a spin that never rests into a failed assertion instead of an endless
    // loop.
    while (!spin.IsDone() && frames < 10000) {
      if (spin.CurrentPhase() == Wheel::RouletteSpin::Phase::Roll && raceEnd < 0.0f)
        raceEnd = spin.Rotation();
      spin.Step(dt, true);
      ++frames;
    }
    ASSERT_TRUE(spin.IsDone());
    // The roll covers what is left to 135 degrees plus three turns. If the race ended at 140, that
    // is (135 + 360 - 140) mod 360 = 355, plus 1080, or 1435. Adding 360 first keeps the remainder
    // from going negative once the race has passed the slot.
    EXPECT_NEAR(spin.RollDistance(), std::fmod(135.0f + 360.0f - raceEnd, 360.0f) + 3.0f * 360.0f, 1e-2f);
    // The bound comes from the spin's own fixed step and not from dt, so it is equally strict at
    // all three frame rates.
    EXPECT_LE(Gap(spin.Rotation(), 135.0f), spin.RollSpeed() * spin.FixedStep()) << "no final correction";
  }
}

TEST(WheelSpin, AFrameWithoutFocusMovesNothing) {
  Wheel::RouletteSpin spin(Wheel::RouletteSettings{}, 8, 5, 10.0f);
  // Two steps with focus get the spin under way first. The loop below then offers a whole second
  // without focus, and the rotation must stay exactly equal.
  spin.Step(1.0f / 60.0f, true);
  spin.Step(1.0f / 60.0f, true);
  const float at = spin.Rotation();
  for (int i = 0; i < 60; ++i) spin.Step(1.0f / 60.0f, false);
  EXPECT_EQ(spin.Rotation(), at);
}

TEST(WheelChain, UpgradeStopsRaiseTheRarityUntilASlotPaysAndStopAtTheTop) {
  // The flag marks an upgrade stop, so slot 0 raises the rarity and slot 1 is the one that pays,
  // with a ring.
  const std::vector<Wheel::RouletteSlotData> slots = {{true, EquipmentType::Weapon},
                                                      {false, EquipmentType::Ring}};
  // A fixed seed repeats the same draws in each run.
  Engine::Random random(7);
  int withUpgrades = 0;
  for (int draw = 0; draw < 50; ++draw) {
    const auto chain = Wheel::RoulettePanel::PlanChain(slots, Rarity::Common, random);
    ASSERT_TRUE(chain);
    ASSERT_FALSE(chain->stops.empty());
    EXPECT_EQ(chain->stops.back(), 1) << "the last stop pays";
    EXPECT_EQ(chain->kind, EquipmentType::Ring);
    // Each stop but the last is an upgrade, so three stops mean two upgrades and a rarity two
    // above Common. The cap of 6 covers longer chains.
    const auto upgrades = static_cast<int32_t>(chain->stops.size()) - 1;
    EXPECT_EQ(static_cast<int32_t>(chain->rarity), std::min(upgrades, 6));
    if (upgrades >= 2) ++withUpgrades;
  }
  // Guards the loop itself: if no draw had two upgrades, the rarity check above would never have
  // tested more than a single raise.
  EXPECT_GT(withUpgrades, 0) << "two upgrade stops raise the rarity by two";
  const auto top = Wheel::RoulettePanel::PlanChain(slots, Rarity::EnchantedLegendary, random);
  EXPECT_EQ(top->rarity, Rarity::EnchantedLegendary);
  EXPECT_FALSE(Wheel::RoulettePanel::PlanChain({{true, EquipmentType::Weapon}}, Rarity::Common, random))
      << "a wheel where nothing pays never turns";
  // The argument is in milliseconds: 26 hours and 5 minutes are 1565 minutes, or 93,900,000 ms.
  // The hours must not wrap to 2 after a full day.
  const auto [hours, minutes] = Wheel::RoulettePanel::HoursAndMinutes(((24 + 2) * 60 + 5) * 60'000);
  EXPECT_EQ(hours, 26) << "whole days count";
  EXPECT_EQ(minutes, 5);
}

class PlayedWheel : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(game_->WaitForStage()); }
  [[nodiscard]] bool Up(const std::string& path) const { return ui_.Exists(path) && ui_.IsActive(path); }
  [[nodiscard]] Wheel::EquipmentRouletteWindow* Window() const {
    return game_->Host().World().FindObjectOfType<Wheel::EquipmentRouletteWindow>();
  }
  // Places the player on the zone instead of steering there. The test that comes back a second
  // time moves the player out first.
  void WalkIntoTheZone() {
    auto* zone =
        game_->Host().World().FindObjectOfType<SL::Battle::UI::Triggers::EquipmentRouletteWindowTrigger>();
    ASSERT_NE(zone, nullptr) << "the wheel stands on the first stage";
    game_->Root()->PlayerController()->GetTransform().SetPosition(zone->GetTransform().Position());
    ASSERT_TRUE(game_->RunUntil([&] { return Up(kWindow) && Window() != nullptr && Window()->IsShown(); }));
    game_->Run(3);
  }
  // Runs through the chain until the prize card shows and input is free again.
  void WaitForPrize() {
    // Two waits are needed: the card can be showing while the panel is still busy, and a click
    // made then would be refused. The long first limit, about 50 seconds at 60 frames a second,
    // leaves room for a chain of several stops.
    ASSERT_TRUE(game_->RunUntil([&] { return Window()->RewardView()->IsShown(); }, 3000));
    ASSERT_TRUE(game_->RunUntil([&] { return !Window()->Panel()->IsBusy(); }, 300));
  }

  const std::string kWindow = Tests::WindowPaths::EquipmentRouletteWindow::kWindow;
  // Must stay above ui_, which is constructed from this game's Ui.
  std::unique_ptr<HeadlessGame> game_ = std::make_unique<HeadlessGame>();
  Engine::Ui::UiTestDriver ui_{game_->Host().Ui()};
};

TEST_F(PlayedWheel, TheZoneOpensTheWheelThatSpinsForCrystalsAndForAnAdvertAndARestartKeepsTheResult) {
  EventRecorder<CL::RouletteRolledEvent> rolled(*game_->Host().Bus());
  const auto wallet = Service<CL::Currency::CurrencyManager>();
  const auto roulette = Service<CL::Roulette::RouletteManager>();
  wallet->AddCurrencyAmount(CL::Currency::CurrencyType::Soft, 1000);
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheZone());
  const int64_t price = roulette->GetSoftSpinPrice();
  EXPECT_EQ(ui_.Text(kWindow + "/Panel/Bottom/SoftButton/label"),
            "Spin <sprite name=Crystall> " + std::to_string(price));
  // No frame runs between this reading and the label check below, so both refer to the same moment
  // and the minutes can be compared exactly.
  const auto [hours, minutes] = Wheel::RoulettePanel::HoursAndMinutes(roulette->RemainingTime().value);
  EXPECT_EQ(hours, 23) << "a day from the first visit";
  EXPECT_EQ(ui_.Text(kWindow + "/Panel/Bottom/Remaining"),
            "Prices reset in " + std::to_string(hours) + "h " + std::to_string(minutes) + "m");
  const int64_t soft = wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft);
  // Every prize the first rows pay.
  const auto prizes = [] {
    const auto inventory = Service<CL::Inventory::InventoryManager>();
    int32_t count = 0;
    for (const char* id : {"revolvers_1", "leather_armor", "copper_ring", "scroll_pet", "scroll_weapon",
                           "scroll_armor", "scroll_ring"})
      count += inventory->ItemCount(id);
    return count;
  };
  const int32_t items = prizes();

  ASSERT_TRUE(ui_.Click(kWindow + "/Panel/Bottom/SoftButton"));
  game_->Run(1);
  // Paid and credited at the press; the wheel then turns to the stops drawn.
  ASSERT_EQ(rolled.Of<CL::RouletteRolledEvent>().size(), 1u);
  EXPECT_EQ(rolled.Of<CL::RouletteRolledEvent>()[0].Cost, price);
  EXPECT_LT(wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft), soft);
  EXPECT_TRUE(Window()->Panel()->IsBusy());
  EXPECT_FALSE(ui_.Click(kWindow + "/Panel/Bottom/AdsButton")) << "input is blocked while it turns";
  game_->Run(60);
  EXPECT_GT(Window()->Panel()->Rotation(), 0.0f);
  ASSERT_NO_FATAL_FAILURE(WaitForPrize());
  EXPECT_EQ(rolled.Of<CL::RouletteRolledEvent>().size(), 1u) << "one event per chain";
  // The cast drops the fraction, so a price of 25 would be followed by 37.
  EXPECT_EQ(roulette->GetSoftSpinPrice(), static_cast<int64_t>(price * 1.5)) << "the next price";
  EXPECT_EQ(ui_.Text(kWindow + "/Panel/Bottom/SoftButton/label"),
            "Spin <sprite name=Crystall> " + std::to_string(roulette->GetSoftSpinPrice()));
  ASSERT_TRUE(ui_.Click(kWindow + "/Reward/closeButton"));
  game_->Run(2);

  // The advert spin: told with the advert's mark once it has paid.
  ASSERT_TRUE(ui_.Click(kWindow + "/Panel/Bottom/AdsButton"));
  ASSERT_TRUE(game_->RunUntil([&] { return rolled.Of<CL::RouletteRolledEvent>().size() == 2; }, 300));
  EXPECT_EQ(rolled.Of<CL::RouletteRolledEvent>()[1].Cost, -1);
  // Leaving in the middle of the chain loses nothing and blocks nothing.
  game_->Run(90);
  ASSERT_TRUE(Window()->Panel()->IsBusy());
  // The window is hidden by an event because its buttons do not take clicks while the wheel turns.
  // Closing must also release the input lock, or the battle would stay blocked with no wheel left
  // to unblock it.
  game_->Host().Bus()->PushEvent(SL::Battle::HideActiveBattleWindowEvent{});
  game_->Run(5);
  EXPECT_FALSE(Up(kWindow));
  EXPECT_FALSE(Service<SL::UI::InputLock>()->IsBlocked());
  const int32_t after = prizes();
  EXPECT_GE(after, items + 2) << "both prizes are in the inventory";

  const int64_t nextPrice = roulette->GetSoftSpinPrice();
  // One advert was used above, so with three a day an advert spin must still be on offer after the
  // restart.
  const int32_t adverts = 1;
  game_->Restart();
  ASSERT_NO_FATAL_FAILURE(game_->WaitForStage());
  const auto again = Service<CL::Roulette::RouletteManager>();
  EXPECT_EQ(again->GetSoftSpinPrice(), nextPrice);
  EXPECT_EQ(again->HasAdSpin(), adverts < 3);
  EXPECT_EQ(prizes(), after);
}

// The crystal button works only while the wallet holds the price, the advert button only until the day's
// adverts are spent, and the reset brings the adverts back.
TEST_F(PlayedWheel, TheButtonsFollowTheWalletAndTheAdvertsLeftUntilTheReset) {
  const auto wallet = Service<CL::Currency::CurrencyManager>();
  const auto roulette = Service<CL::Roulette::RouletteManager>();
  const int64_t soft = wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft);
  // Empties the wallet so that the next line leaves exactly one less than the price, whatever the
  // game starts with. The spend is skipped when there is nothing to spend.
  if (soft > 0) ASSERT_TRUE(wallet->TryToSpendCurrency(CL::Currency::CurrencyType::Soft, soft));
  wallet->AddCurrencyAmount(CL::Currency::CurrencyType::Soft, roulette->GetSoftSpinPrice() - 1);
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheZone());
  const std::string softButton = kWindow + "/Panel/Bottom/SoftButton";
  const std::string adsButton = kWindow + "/Panel/Bottom/AdsButton";
  EXPECT_FALSE(ui_.Interactable(softButton)) << "one coin short";
  const auto ads = Service<CL::Advertisement::AdvertisementManager>();
  int adverts = 0;
  // The limit of ten ends the loop if the adverts never run out; the button check after it would
  // then fail.
  while (roulette->HasAdSpin() && adverts < 10) {
    SCOPED_TRACE(adverts);
    // The advert stand-in loads each advert a few seconds before it can show it.
    ASSERT_TRUE(game_->RunUntil([&] { return ads->IsRewardedAdsAvailable("VideoRewarded"); }, 1200));
    ASSERT_TRUE(ui_.Interactable(adsButton));
    ASSERT_TRUE(ui_.Click(adsButton));
    ASSERT_NO_FATAL_FAILURE(WaitForPrize());
    ASSERT_TRUE(ui_.Click(kWindow + "/Reward/closeButton"));
    game_->Run(2);
    ++adverts;
  }
  // Without this, a wheel that offered no adverts from the start would skip the loop and still
  // pass the check below.
  EXPECT_GT(adverts, 0);
  EXPECT_FALSE(ui_.Interactable(adsButton)) << "the day's adverts are spent";
  ASSERT_TRUE(ui_.Click(kWindow + "/Panel/backButton"));
  game_->Run(3);

  // The prices reset a day after the first visit, so 25 hours pass that point with an hour to
  // spare.
  game_->Loop().WallClock().AdvanceSeconds(25.0 * 3600.0);
  game_->Run(2);
  auto* zone =
      game_->Host().World().FindObjectOfType<SL::Battle::UI::Triggers::EquipmentRouletteWindowTrigger>();
  // The player still stands where the first visit left them. Moving them beside the zone and
  // running two frames makes the next walk a new entry.
  game_->Root()->PlayerController()->GetTransform().SetPosition(
      ClearSpotBeside(game_->Host().World(), zone->GetTransform().Position()));
  game_->Run(2);
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheZone());
  EXPECT_TRUE(ui_.Interactable(adsButton)) << "the reset brings the adverts back";
}

}  // namespace
}  // namespace TW::RH::Tests::EquipmentWheel
