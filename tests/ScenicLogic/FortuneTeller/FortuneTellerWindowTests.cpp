// The fortune teller's window driven through the interface like a player.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/BattleLogic/NpcManagement/NpcControlSystem.h"
#include "Engine/Ui/Canvas.h"
#include "EventRecorder.h"
#include "ScenicLogic/FortuneTellerBed.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::Session {
namespace {

// Joins the bed, which sets up the stage and the window, to the test framework's fixture. Tests
// reach the bed's members such as scenic, ads and fortuneTeller directly, and each test gets a
// fresh bed.
class FortuneTellerWindowTest : public ::testing::Test, public FortuneTellerBed {
 protected:
  // The stage type has to be passed at construction because the bed is built from it; the starting
  // wheel's fixture below hands in Start.
  explicit FortuneTellerWindowTest(CL::Chapters::StageType type = CL::Chapters::StageType::Normal)
      : FortuneTellerBed(type) {}
};

// Which wheel a visit shows first, and what follows it, by the requests of the stage and the special
// spins left today.
TEST_F(FortuneTellerWindowTest, EachVisitShowsItsWheelsInTurn) {
  // Both wheels are asked for before the window opens. The boss wheel comes first and the special
  // one follows it within the same visit.
  Request(LuckyWheelType::Boss);
  Request(LuckyWheelType::Special);
  Open();
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(scenic.driver.IsActive(std::string(kWindow) + "Default/Wheel"));
  // The two wheels lie side by side on one strip: at x 0 the default panel is in view, at -900 the
  // special one.
  EXPECT_EQ(scenic.driver.Get(Tests::WindowPaths::FortuneTellerWindow::kPanelPanels).AnchoredPosition().x,
            0.0f);
  EXPECT_TRUE(scenic.pause->IsPaused());
  EXPECT_EQ(scenic.driver.Text(std::string(kWindow) + "Ads/AdsCount"), "Special spins left today: 2");

  Spin("Default");
  ASSERT_NE(Window(), nullptr) << "the boss wheel slides on to the special one";
  EXPECT_EQ(scenic.driver.Get(Tests::WindowPaths::FortuneTellerWindow::kPanelPanels).AnchoredPosition().x,
            -900.0f);
  EXPECT_FALSE(scenic.driver.IsActive(std::string(kWindow) + "Default/Wheel"));
  // Taken between the two spins, so the later comparison covers the special wheel's prize alone.
  // That comparison is "at least", because a prize need not be hard currency.
  const auto hard = Record().CurrencyState.HardCurrency;

  Spin("Ads");
  EXPECT_EQ(Window(), nullptr) << "the special wheel ends the visit";
  EXPECT_EQ(fortuneTeller->ADSpecialRewards(), 1) << "one advert watched";
  EXPECT_EQ(ads->ShownRewarded().size(), 1u);
  EXPECT_FALSE(Record().LuckyWheelState.LastGeneratedAbilities);
  EXPECT_GE(Record().CurrencyState.HardCurrency, hard);
  EXPECT_FALSE(scenic.pause->IsPaused());
}

TEST_F(FortuneTellerWindowTest,
       WithoutSpecialSpinsTheBossWheelEndsTheVisitAndASpecialRequestAloneShowsNothing) {
  // With no special spins left, the special request made below cannot bring up its wheel, and the
  // boss wheel becomes the last of the visit.
  fortuneTeller->SetADSpecialRewards(0);
  Request(LuckyWheelType::Boss);
  Request(LuckyWheelType::Special);
  Open();
  Spin("Default");
  EXPECT_EQ(Window(), nullptr);

  // The special request of the first visit was never served. Clearing with the stage after kStage
  // drops the old requests, so the second visit starts from the new special request alone.
  Battle().NpcControl()->CleanOldRequests(kStage + 1);
  Request(LuckyWheelType::Special);
  Open();
  EXPECT_EQ(Window(), nullptr) << "nothing to spin: the window hides at once";
  EXPECT_FALSE(scenic.pause->IsPaused());
}

TEST_F(FortuneTellerWindowTest, ASpecialWheelLeftByItsBackButtonCreditsNothing) {
  Request(LuckyWheelType::Special);
  Open();
  ASSERT_NE(Window(), nullptr);
  // Without a wheel before it the special panel is in view from the start, with no slide from 0.
  EXPECT_EQ(scenic.driver.Get(Tests::WindowPaths::FortuneTellerWindow::kPanelPanels).AnchoredPosition().x,
            -900.0f);
  // Plain auto copies the state here, so the later reads of Record() are compared with the values
  // from before the click and not with themselves.
  const auto before = Record().CurrencyState;
  const auto taken = Record().AbilityState.AppliedAbilities;
  ASSERT_TRUE(scenic.driver.Click(std::string(kWindow) + "Ads/BackButton"));
  scenic.loop.Step(2);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(Record().CurrencyState.SoftCurrency, before.SoftCurrency);
  EXPECT_EQ(Record().CurrencyState.HardCurrency, before.HardCurrency);
  EXPECT_EQ(Record().AbilityState.AppliedAbilities, taken);
  // The count is still the 2 the day began with: leaving by the back button uses up no spin.
  EXPECT_EQ(fortuneTeller->ADSpecialRewards(), 2);
  EXPECT_FALSE(Record().LuckyWheelState.LastGeneratedAbilities) << "the visit is over";
}

// Leaving the special wheel by its back button offers an interstitial through the advert stand-in when
// additional adverts are on; the free wheel's end never does.
TEST(FortuneTellerWindow, TheSpecialWheelsBackButtonOffersAnInterstitialOnlyWithAdditionalAdverts) {
  for (const bool additional : {true, false}) {
    SCOPED_TRACE(additional ? "additional adverts on" : "additional adverts off");
    // A new bed for each setting keeps the adverts shown in the first pass out of the second
    // pass's lists.
    FortuneTellerBed bed;
    bed.device.config->AdditionalAds = additional;
    bed.Request(LuckyWheelType::Boss);
    bed.Request(LuckyWheelType::Special);
    bed.Open();
    bed.Spin("Default");
    ASSERT_NE(bed.Window(), nullptr) << "on to the special wheel";
    // Checked before the back button is pressed, so an interstitial found afterwards can come from
    // that press alone.
    EXPECT_TRUE(bed.ads->ShownInterstitials().empty()) << "the free wheel asks nothing";
    ASSERT_TRUE(bed.scenic.driver.Click(std::string(kWindow) + "Ads/BackButton"));
    bed.scenic.loop.Step(2);
    EXPECT_EQ(bed.Window(), nullptr);
    EXPECT_EQ(bed.ads->ShownInterstitials(),
              additional ? std::vector<std::string>{"Interstitial"} : std::vector<std::string>{});
    EXPECT_TRUE(bed.ads->ShownRewarded().empty());
  }
}

TEST_F(FortuneTellerWindowTest, AFailedAdvertStartsNoSpinAndSaysSo) {
  EventRecorder<ScenicLogic::Meta::Meta_SystemMessageEvent> messages(*scenic.bus);
  // The advert can be shown but its reward is not earned. This is a different case from having no
  // advert at all, and it must leave both the wheel and the spin count alone.
  ads->SetOutcomes({.RewardedAvailable = true, .RewardedEarned = false});
  Request(LuckyWheelType::Special);
  Open();
  ASSERT_TRUE(scenic.driver.Click(std::string(kWindow) + "Ads/StartButton"));
  scenic.loop.Advance(1.0);
  const auto& shown = messages.Of<ScenicLogic::Meta::Meta_SystemMessageEvent>();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].message, "Window_shop_system_connection");
  EXPECT_FALSE(Window()->AdsPanel()->IsSpinning());
  EXPECT_EQ(fortuneTeller->ADSpecialRewards(), 2);
  EXPECT_TRUE(scenic.driver.Interactable(std::string(kWindow) + "Ads/StartButton")) << "still ready";
}

TEST_F(FortuneTellerWindowTest, TheInputIsBlockedWhileTheWheelTurnsAndFreedWhenTheWindowGoes) {
  Request(LuckyWheelType::Boss);
  Open();
  ASSERT_TRUE(scenic.driver.Click(std::string(kWindow) + "Default/StartButton"));
  scenic.loop.Step(10);
  ASSERT_TRUE(Window()->DefaultPanel()->IsSpinning());
  EXPECT_TRUE(scenic.inputLock->IsBlocked());
  // The window is taken away in the middle of the spin, so the release cannot come from the wheel
  // reaching its slot.
  scenic.bus->PushEvent(ScenicLogic::Battle::HideActiveBattleWindowEvent{});
  scenic.loop.Step(2);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_FALSE(scenic.inputLock->IsBlocked()) << "the hold went with the window";
}

// The starting wheel of a start stage, spun as a player would: its prize is credited once and saved.
class StartingWheelTest : public FortuneTellerWindowTest {
 protected:
  StartingWheelTest() : FortuneTellerWindowTest(CL::Chapters::StageType::Start) {}
};

TEST_F(StartingWheelTest, TheFreeWheelSpinsLandsOnItsPrizeAndCreditsItOnce) {
  Open();
  ASSERT_NE(Window(), nullptr);
  auto* panel = Window()->DefaultPanel();
  // The result is kept in a variable of its own because the prize is read from it further down,
  // after the window has gone. The panel pointer is not used past that point.
  const auto result = panel->Result();
  ASSERT_NE(result, nullptr);
  // The winner is settled before the start button is pressed; the spin merely shows it.
  const int32_t win = result->WinItemIndex();
  ASSERT_GE(win, 0);
  ASSERT_TRUE(scenic.driver.Click(std::string(kWindow) + "Default/StartButton"));
  scenic.loop.Advance(0.3);
  ASSERT_TRUE(panel->IsSpinning());
  // With the 0.3 s above this makes 4.3 s. The spin tests bound a whole spin by run-up plus one
  // and a half rolls plus 0.1, which is 3.6 s with the default settings.
  scenic.loop.Advance(4.0);
  EXPECT_FALSE(panel->IsSpinning());
  // Whole degrees per sector come first and the index second, as in SlotAngle: with 7 sectors and
  // winner 3 the wheel rests at 51 * 3 = 153, not at 154.29.
  EXPECT_EQ(panel->Rotation(), static_cast<float>(360 / panel->SectorCount() * win))
      << "on the winner's slot";
  scenic.loop.Advance(1.5);
  EXPECT_EQ(Window(), nullptr);

  const auto& prize = *result->WinItem;
  // The pointer form of the cast gives null for a prize that is not currency, which leads to the
  // ability branch below.
  const auto* currency = dynamic_cast<const CurrencyRewardItem*>(&prize);
  const auto& record = Record();
  if (currency != nullptr &&
      currency->RewardType() == CL::BattleLogic::LuckyWheel::RewardType::SoftCurrency) {
    // Comparing the balance with the prize's full amount works because the record starts this test
    // with none of that currency.
    EXPECT_EQ(record.CurrencyState.SoftCurrency, currency->GetAmount());
  } else if (currency != nullptr) {
    EXPECT_EQ(record.CurrencyState.HardCurrency, currency->GetAmount());
  } else {
    EXPECT_FALSE(record.AbilityState.AppliedAbilities.empty());
  }
  EXPECT_TRUE(record.LuckyWheelState.IsAplied);
  const auto soft = record.CurrencyState.SoftCurrency;
  const auto hard = record.CurrencyState.HardCurrency;
  // The record is held by reference while soft and hard are copies, so a second credit during
  // these two seconds would show as a difference.
  scenic.loop.Advance(2.0);
  EXPECT_EQ(record.CurrencyState.SoftCurrency, soft);
  EXPECT_EQ(record.CurrencyState.HardCurrency, hard);
  // The saved text is read back as well, since a flag set in memory alone would let the free wheel
  // come again after a restart.
  device.store->Save(false, {});
  const auto saved = nlohmann::json::parse(device.store->texts[std::string(CL::TypeNames::BattleManager)]);
  EXPECT_EQ(saved["LuckyWheelState"]["IsAplied"], true);
  EXPECT_TRUE(saved["LuckyWheelState"]["LastGeneratedAbilities"].is_null());
}

// The window opens as the other characters' windows do: the body waits 0.4 s of real time, though the
// window pauses the game, then grows and fades in.
TEST_F(FortuneTellerWindowTest, TheWindowOpensWithTheCharactersOpeningAfterItsDelayOfRealTime) {
  Request(LuckyWheelType::Starting);
  Open();
  ASSERT_NE(Window(), nullptr);
  ASSERT_NE(Window()->AnimationController(), nullptr);
  EXPECT_TRUE(scenic.pause->IsPaused());
  const auto* body =
      scenic.driver.Get(Tests::WindowPaths::FortuneTellerWindow::kPanel).Get<Engine::Ui::CanvasGroup>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(Window()->AnimationController()->IsDelayPending());
  EXPECT_FLOAT_EQ(body->Alpha(), 0.0f);
  scenic.loop.Advance(0.3);
  EXPECT_FLOAT_EQ(body->Alpha(), 0.0f) << "not yet";
  // Now 0.7 s have passed since the window was opened: the 0.4 s delay is over and the remaining
  // 0.3 s are enough for the body to fade in fully.
  scenic.loop.Advance(0.4);
  EXPECT_FALSE(Window()->AnimationController()->IsDelayPending());
  EXPECT_FLOAT_EQ(body->Alpha(), 1.0f);
}

}  // namespace
}  // namespace TW::RH::Tests::Session
