// The subscription window in the played game, headless: one plan button per subscription of the
// catalogue with its store price, the picked plan highlighted and enlarged over 0.15 s, a click moving the
// pick, and the subscribe button buying the picked plan through the local store; the window closes once
// the subscription is active, and a refused purchase leaves it open.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Shop/LocalStore.h"
#include "CoreLogic/Subscription/SubscriptionStateManager.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/UiTemplate.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Subscription/SelectedSubscriptionPlanView.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Subscription/SubscriptionPlanButton.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameCore.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::SubscriptionWindow {
namespace {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using SL::Battle::UI::WindowManagement::Windows::Subscription::SelectedSubscriptionPlanView;
using SL::Battle::UI::WindowManagement::Windows::Subscription::SubscriptionPlanButton;

// Drives the subscription window inside a running headless game, except for one test that builds
// the plan view alone from JSON. The fixture loads a stage, pushes the event that shows the window
// and waits until it is active, so a test starts with the window open. Tests click elements by
// path, step the loop in real time and read sprites, scales and texts back from the canvas.
// Purchases go through the local store, whose next outcome can be queued and whose ledger tells
// which plan was bought.
constexpr const char* kWindow = Tests::WindowPaths::SubscriptionWindow::kWindow;

class SubscriptionWindowPlayed : public ::testing::Test {
 protected:
  // WaitForStage reports trouble with fatal assertions, but those leave only the function they
  // stand in. The HasFatalFailure check is what stops SetUp from going on to use a core that has
  // not loaded.
  void SetUp() override {
    game.WaitForStage();
    if (HasFatalFailure()) return;
    subscription = game.Host().Core().GetManager<CL::Subscription::SubscriptionStateManager>();
    ASSERT_NE(subscription, nullptr);
    game.Host().Core().EventManager()->PushEvent(SL::Battle::BattleShowWindowEvent(
        std::make_shared<SL::Battle::Types::SubscriptionWindowData>(), true));
    ASSERT_TRUE(game.RunUntil([&] { return Shown(); }, 60));
  }

  // A window that was removed and one that is merely inactive both count as not shown. Existence
  // is asked first, so IsActive is put only to a path that is there.
  [[nodiscard]] bool Shown() {
    const Engine::Ui::UiTestDriver driver(game.Host().Ui());
    return driver.Exists(kWindow) && driver.IsActive(kWindow);
  }
  // Plan(1) gives the window's path followed by "/Panel/Plans/plan_1". The index is also the one
  // GetSubscriptionData takes, so button and plan can be compared by the same number.
  [[nodiscard]] static std::string Plan(int index) {
    return std::string(kWindow) + "/Panel/Plans/plan_" + std::to_string(index);
  }
  // A plan button's sprite, scale and highlight.
  struct Look {
    std::string sprite;
    float scale = 0;
    float highlight = 0;
  };
  // Needs the window to be open: the button, its image and its "selection" child are used without
  // a check. The result is a copy, so two looks can be held and compared while the game moves on.
  [[nodiscard]] Look LookOf(int index) {
    Engine::Ui::Element* button = game.Host().Ui().Find(Plan(index));
    return {button->Get<Engine::Ui::Image>()->Sprite(), button->LocalScale().x,
            button->Find("selection")->Get<Engine::Ui::CanvasGroup>()->Alpha()};
  }
  // Real time: the window pauses the game, and its animations do not.
  void Wait(double seconds) {
    // Whole frames only, so the wait rounds up: Wait(0.07) makes five steps of 1/60 s, about 0.083
    // s.
    for (double t = 0; t < seconds; t += 1.0 / 60.0) game.Loop().StepWith(1.0 / 60.0);
  }

  HeadlessGame game;
  // Belongs to the core that SetUp started. After a Restart the manager has to be fetched from the
  // new core, as the last test does.
  std::shared_ptr<CL::Subscription::SubscriptionStateManager> subscription;
};

TEST_F(SubscriptionWindowPlayed, ThePlansShowTheirStorePricesAndThePickMovesWithItsAnimation) {
  const Engine::Ui::UiTestDriver driver(game.Host().Ui());
  // The labels are compared with the manager first and with fixed texts after that. The fixed
  // texts catch a price that is wrong in the manager and the window alike.
  EXPECT_EQ(driver.Text(Plan(0) + "/price"), subscription->GetCost(*subscription->GetSubscriptionData(0)));
  EXPECT_EQ(driver.Text(Plan(1) + "/price"), subscription->GetCost(*subscription->GetSubscriptionData(1)));
  EXPECT_EQ(driver.Text(Plan(0) + "/price"), "3,99 $");
  EXPECT_EQ(driver.Text(Plan(1) + "/price"), "1,49 $");

  // Plan 0 is picked without a click. The extra 0.05 s lets its growth end before the exact size
  // is checked.
  Wait(SubscriptionPlanButton::AnimationDuration + 0.05);
  EXPECT_EQ(LookOf(0).sprite, "Items/Legendary");
  EXPECT_NEAR(LookOf(0).scale, SubscriptionPlanButton::SelectedSize, 1e-4);
  EXPECT_NEAR(LookOf(0).highlight, 1.0f, 1e-4);
  EXPECT_EQ(LookOf(1).sprite, "Items/Common");
  EXPECT_NEAR(LookOf(1).scale, SubscriptionPlanButton::DeselectedSize, 1e-4) << "as authored: never picked";
  EXPECT_NEAR(LookOf(1).highlight, 0.0f, 1e-4);

  ASSERT_TRUE(Engine::Ui::UiTestDriver(game.Host().Ui()).Click(Plan(1)));
  // About 0.083 s of the 0.15 s have passed. The margins of 0.01 below fail both a scale that
  // jumps at once and one that has not begun to move.
  Wait(0.07);
  EXPECT_GT(LookOf(0).scale, SubscriptionPlanButton::DeselectedSize + 0.01f) << "halfway";
  EXPECT_LT(LookOf(0).scale, SubscriptionPlanButton::SelectedSize - 0.01f);
  // Brings the total to at least 0.18 s, past the end of both buttons' animations.
  Wait(0.1);
  const Look before = LookOf(0);
  const Look after = LookOf(1);
  EXPECT_EQ(before.sprite, "Items/Common");
  EXPECT_NEAR(before.scale, SubscriptionPlanButton::DeselectedSize, 1e-4);
  EXPECT_NEAR(before.highlight, 0.0f, 1e-4);
  EXPECT_EQ(after.sprite, "Items/Legendary");
  EXPECT_NEAR(after.scale, SubscriptionPlanButton::SelectedSize, 1e-4);
  EXPECT_NEAR(after.highlight, 1.0f, 1e-4);
}

// The catalogue has two plans, so the third button stays without data. Although the initial index
// 1 does have a plan, the view picks none when the plans do not fill the buttons.
TEST_F(SubscriptionWindowPlayed, FewerPlansThanButtonsLeaveTheRestUnsetAndPickNothing) {
  auto registry = Engine::Ui::WidgetRegistry::WithBuiltins();
  registry.Register<SubscriptionPlanButton>();
  registry.Register<SelectedSubscriptionPlanView>();
  // In nlohmann's braced lists, entries that are all pairs led by a string make an object, and
  // anything else makes an array. The additional braces around a single widget therefore keep
  // "widgets" an array of one object.
  nlohmann::json plans = {{"name", "Plans"},
                          {"widgets",
                           {{{"type", "SelectedSubscriptionPlanView"},
                             {"initialSelectedButtonIndex", 1},
                             {"subscriptionButtons", {"b0", "b1", "b2"}}}}},
                          {"children", nlohmann::json::array()}};
  for (const char* name : {"b0", "b1", "b2"})
    plans["children"].push_back(
        {{"name", name},
         {"widgets",
          {{{"type", "Image"}},
           {{"type", "Button"}},
           {{"type", "SubscriptionPlanButton"}, {"activeSprite", "on"}, {"disabledSprite", "off"}}}},
         {"children",
          {{{"name", "price"}, {"widgets", {{{"type", "Text"}}}}},
           {{"name", "selection"}, {"widgets", {{{"type", "CanvasGroup"}, {"alpha", 0}}}}}}}});
  const auto element = Engine::Ui::BuildElement(plans, registry);
  auto* view = element->Get<SelectedSubscriptionPlanView>();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->ButtonCount(), 3u);
  view->Start(subscription, "");
  EXPECT_NE(view->Button(0)->SubscriptionData(), nullptr);
  EXPECT_NE(view->Button(1)->SubscriptionData(), nullptr);
  EXPECT_EQ(view->Button(2)->SubscriptionData(), nullptr) << "two plans for three buttons";
  EXPECT_EQ(view->SelectedPlan(), nullptr) << "no plan is picked";
  // Neither "on" nor "off" has been set, so the view has not drawn this button as picked or as
  // unpicked.
  EXPECT_EQ(element->Find("b1")->Get<Engine::Ui::Image>()->Sprite(), "") << "nothing drawn as picked";
}

TEST_F(SubscriptionWindowPlayed, SubscribeBuysThePickedPlanAndTheWindowClosesOnceItIsActive) {
  // A borrowed pointer, used only up to the restart below.
  auto* store = CL::Container::GlobalServiceProvider::GetProvider()->GetService<CL::Shop::LocalStore>().get();
  ASSERT_NE(store, nullptr);
  // The queued outcome is used up by one purchase: the second one below succeeds with nothing
  // queued.
  store->QueueOutcome(CL::Shop::StoreOutcome::UserCancelled);
  ASSERT_TRUE(
      Engine::Ui::UiTestDriver(game.Host().Ui()).Click(std::string(kWindow) + "/Panel/subscribeButton"));
  // The window is expected not to change, so there is no condition to wait for. A fixed run gives
  // the refusal time to arrive and a mistaken close time to show.
  game.Run(120);
  EXPECT_TRUE(Shown()) << "a refused purchase leaves it open";
  EXPECT_FALSE(subscription->HasSubscription());

  // Moves away from the plan picked at the start, so that buying the default plan by mistake would
  // fail the ledger check.
  ASSERT_TRUE(Engine::Ui::UiTestDriver(game.Host().Ui()).Click(Plan(1)));
  ASSERT_TRUE(
      Engine::Ui::UiTestDriver(game.Host().Ui()).Click(std::string(kWindow) + "/Panel/subscribeButton"));
  ASSERT_TRUE(game.RunUntil([&] { return !Shown(); }, 240));
  EXPECT_TRUE(subscription->HasSubscription());
  bool weekBought = false;
  // The id is searched for as a part of the product id, and at any place in the ledger, so other
  // entries do not matter.
  for (const auto& entry : store->Ledger())
    weekBought |= entry.ProductId.find("subscription_week") != std::string::npos;
  EXPECT_TRUE(weekBought) << "the picked plan";

  (void)game.Host().Core().StateProvider()->Save(false);
  game.Run(30);
  game.Restart();
  // The hub's presence marks the end of loading here. The manager is then asked for anew, so its
  // answer comes from the restarted game.
  game.RunUntil([&] { return FindHub(game.Host()) != nullptr; }, 3600);
  EXPECT_TRUE(game.Host().Core().GetManager<CL::Subscription::SubscriptionStateManager>()->HasSubscription())
      << "kept by the save";
}

}  // namespace
}  // namespace TW::RH::Tests::SubscriptionWindow
