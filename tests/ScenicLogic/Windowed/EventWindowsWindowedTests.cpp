// The festival window in the packed game, in a window: opened from its hub button, on the challenges and
// then on the exchanger with a used-up offer and an opened milestone; and the recurring events window in
// a battle whose event runs; and the quit hint the back key shows over the hub. The pictures go to the
// screenshot folder; the panels, tabs and buttons are checked by their main colours.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Characters/Progression.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/RecurringInGameEvents/RecurringEventsManager.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Ui/Color.h"
#include "Engine/Ui/SpriteAtlas.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "PixelChecks.h"
#include "Platform/Sdl/GlRenderer.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindowTrigger.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/InterfaceShot.h"
#include "SizedWindowedTest.h"
#include "WindowPaths.h"

namespace TW::RH::Tests {
namespace {
namespace CL = TW::RH::CoreLogic;

// Drives the hub and battle windows by their interface paths and checks the result by sampling
// colours in screenshots. Each test runs once for each screen shape, waits for the hub first, and
// then alternates between an action and some steps of the loop, because a press or a pushed event
// needs frames before its effect can be seen. Samples are taken at an offset from a named element,
// so they follow the layout when the shape changes. The screenshot names carry the size, which
// keeps one shape's pictures from replacing the other's.
class EventWindowsWindowed : public SizedWindowedTest {
 protected:
  void SetUp() override { Open("RH event windows", "event-windows"); }
};

// Goes through the window in one sitting: grant currency, open, check the challenges, switch tab,
// exchange, clear the popups, check the exchanger. The later colours depend on the earlier
// presses, so the order matters.
TEST_P(EventWindowsWindowed, TheFestivalButtonOpensTheChallengesAndTheExchangerWithItsMilestones) {
  ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
  loop_->Step(30);
  Engine::Ui::UiTestDriver ui(host_->Ui());
  const auto hub = Shot("festival-hub-" + Size() + ".png");
  EXPECT_TRUE(Near(At(hub, Tests::WindowPaths::MainScreen::kFestivalButtonIcon), Hex("#FF5FA8FF"), 24))
      << "the hub's festival button";

  // Granted before the exchanges, which spend it: 200 covers the 120 that the milestone bar is
  // expected to show as spent.
  Service<CL::Currency::CurrencyManager>()->AddCurrencyAmount(CL::Currency::CurrencyType::FestivalCurrency,
                                                              200);
  ASSERT_TRUE(ui.Click(Tests::WindowPaths::MainScreen::kFestivalButton));
  for (int frame = 0; frame < 60; ++frame) loop_->Step();
  const std::string window = Tests::WindowPaths::FestivalAchievementsWindow::kWindow;
  ASSERT_TRUE(ui.IsActive(window + "/Panel/Challenges"));
  const auto challenges = Shot("festival-challenges-" + Size() + ".png");
  EXPECT_TRUE(
      Near(At(challenges, window + "/Panel/Tabs/challengesButton", {-60.0f, 0.0f}), Hex("#9040C7FF"), 30))
      << "the challenges tab: "
      << Describe(At(challenges, window + "/Panel/Tabs/challengesButton", {-60.0f, 0.0f}));
  // Either sample is enough: the yellow beside the amount, with a wide tolerance of 60, or the
  // header's dark ground within 16. The check fails only when both miss.
  EXPECT_TRUE(
      Near(At(challenges, window + "/Panel/Header/currency/amount", {-40.0f, 0.0f}), Hex("#FFD36BFF"), 60) ||
      Near(At(challenges, window + "/Panel/Header", {0.0f, 24.0f}), Hex("#1E2230FF"), 16))
      << "the header";

  ui.Press(window + "/Panel/Tabs/rewardButton");
  loop_->Step(2);
  const std::string offer = window + "/Panel/Exchanger/Offers/Viewport/Content/Offer0";
  // The two steps let one exchange be handled before the next press. No press is checked here; the
  // used-up background and the bar's fill below show whether the three went through.
  for (int i = 0; i < 3; ++i) {
    ui.Press(offer + "/getButton");
    loop_->Step(2);
  }
  // The exchanges' reward popups, one after another.
  for (int frame = 0; frame < 600; frame += 10) {
    if (ui.Exists(Tests::WindowPaths::RewardPopup::kClose) &&
        ui.IsActive(Tests::WindowPaths::RewardPopup::kClose))
      ui.Click(Tests::WindowPaths::RewardPopup::kClose);
    loop_->Step(10);
  }
  // A popup still open would cover the window and spoil the colour samples that follow.
  ASSERT_FALSE(ui.Exists(Tests::WindowPaths::RewardPopup::kClose) &&
               ui.IsActive(Tests::WindowPaths::RewardPopup::kClose));
  const auto exchanger = Shot("festival-exchanger-" + Size() + ".png");
  EXPECT_TRUE(Near(At(exchanger, offer, {-60.0f, 30.0f}), Hex("#3A3A44FF"), 16))
      << "the used-up offer's background: " << Describe(At(exchanger, offer, {-60.0f, 30.0f}));
  EXPECT_TRUE(Near(At(exchanger, window + "/Panel/Exchanger/Milestones/Chests/Chest0/closed", {0.0f, -12.0f}),
                   Hex("#C08A3EFF"), 24))
      << "the first chest: "
      << Describe(At(exchanger, window + "/Panel/Exchanger/Milestones/Chests/Chest0/closed", {0.0f, -12.0f}));
  // 120 of 500 spent: the bar's first quarter is filled, its last quarter not.
  const std::string bar = window + "/Panel/Exchanger/Milestones/Bar";
  // The bar's width is read from the layout, so the samples fit both shapes. With a width of 400,
  // the first lies at -192 from the centre, 8 inside the left end, and the second at +140, which
  // is 85 percent along. A fill of 120 / 500 = 24 percent ends at 96 from the left, between the
  // two.
  const float width = ui.Get(bar).Size().x;
  EXPECT_TRUE(Near(At(exchanger, bar, {-width * 0.5f + 8.0f, 0.0f}), Hex("#FFB347FF"), 24))
      << "the bar's fill: " << Describe(At(exchanger, bar, {-width * 0.5f + 8.0f, 0.0f}));
  EXPECT_TRUE(Near(At(exchanger, bar, {width * 0.35f, 0.0f}), Hex("#141A26FF"), 16))
      << "the bar's rest: " << Describe(At(exchanger, bar, {width * 0.35f, 0.0f}));
}

// Gets to a battle from the hub, starts the event by raising the hero's level, and then opens the
// window through the bus instead of a button.
TEST_P(EventWindowsWindowed, TheRecurringEventsWindowShowsTheRunningEventsOffer) {
  ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
  ASSERT_TRUE(PlayFromHub(
      *host_, [this] { loop_->Step(); }, 900, true));
  // The level that starts the event would open the ability choice over the window.
  if (auto* levelUps =
          host_->World()
              .FindObjectOfType<ScenicLogic::Battle::UI::WindowManagement::Windows::LevelUpWindowTrigger>(
                  true))
    levelUps->Destroy();
  // The trigger has to be gone before the level is set below, so these steps come between the two.
  loop_->Step(2);
  Service<CL::BattleLogic::BattleManager>()->Progression()->SetLevel(2);
  const auto events = Service<CL::RecurringInGameEvents::RecurringEventsManager>();
  // The event is picked up while the loop runs, not at the SetLevel call itself, so this polls for
  // up to 30 frames and stops as soon as one is active.
  for (int frame = 0; frame < 30 && !events->HasActiveEvent(); ++frame) loop_->Step();
  ASSERT_TRUE(events->HasActiveEvent());
  // Added once the event is running and before the window opens, so that the first offer can be
  // paid for when its buy button is sampled.
  Service<CL::Currency::CurrencyManager>()->AddCurrencyAmount(CL::Currency::CurrencyType::RecurringCurrency,
                                                              45);
  host_->Bus()->PushEvent(ScenicLogic::Battle::BattleShowWindowEvent(
      std::make_shared<ScenicLogic::Battle::Types::RecurringEventsAchievementsWindowData>(), true));
  for (int frame = 0; frame < 60; ++frame) loop_->Step();
  Engine::Ui::UiTestDriver ui(host_->Ui());
  const std::string window = Tests::WindowPaths::RecurringEventsAchievementsWindow::kWindow;
  ASSERT_TRUE(ui.IsActive(window + "/Panel"));
  ui.Press(window + "/Panel/Tabs/rewardButton");
  loop_->Step(2);
  const auto shot = Shot("recurring-" + Size() + ".png");
  const std::string slot = window + "/Panel/Exchanger/Offers/Viewport/Content/Slot0";
  EXPECT_TRUE(Near(At(shot, slot + "/buyButton", {30.0f, 18.0f}), Hex("#45A44FFF"), 30))
      << "the affordable offer's buy button: " << Describe(At(shot, slot + "/buyButton", {30.0f, 18.0f}));
  EXPECT_TRUE(Near(At(shot, window + "/Panel/closeButton", {-80.0f, 0.0f}), Hex("#3F6FC4FF"), 24))
      << "the close button: " << Describe(At(shot, window + "/Panel/closeButton", {-80.0f, 0.0f}));
}

TEST_P(EventWindowsWindowed, TheBackKeyShowsTheQuitHintOverTheHub) {
  ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
  loop_->Step(30);
  Engine::Ui::UiTestDriver ui(host_->Ui());
  ui.PressBack();
  loop_->Advance(1.2);
  const auto shot = Shot("quit-hint-" + Size() + ".png");
  // Its dark ground over the page, left of its text.
  const auto ground = At(shot, Tests::WindowPaths::MainScreen::kQuitHint, {-158.0f, 0.0f});
  // Any dark tone passes, as long as all three channels are below 40: (20, 22, 30) does, (20, 22,
  // 45) fails on its blue.
  EXPECT_TRUE(ground[0] < 40 && ground[1] < 40 && ground[2] < 40)
      << "the hint's ground: " << Describe(ground);
}

// The TEST_P bodies run only through this list. Each pair is width, then height, and a further
// pair would run all three tests again at that size.
INSTANTIATE_TEST_SUITE_P(Screens, EventWindowsWindowed,
                         ::testing::Values(std::pair{kPortraitWidth, kPortraitHeight},
                                           std::pair{kGameWidth, kGameHeight}));

}  // namespace
}  // namespace TW::RH::Tests
