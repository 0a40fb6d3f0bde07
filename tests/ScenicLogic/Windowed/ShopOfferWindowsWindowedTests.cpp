// The free-currency, subscription and daily-reward windows and the shop's no-ads section in the played
// game in a window: each reached as a player reaches it, pictured, and checked by its main colours and by
// the texts the rules give it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/DailyRewards/DailyRewardsStartManager.h"
#include "CoreLogic/Subscription/SubscriptionStateManager.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Ui/ScrollArea.h"
#include "Engine/Ui/SpriteAtlas.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "PixelChecks.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/InterfaceShot.h"
#include "WindowPaths.h"
#include "WindowedGameTest.h"

namespace TW::RH::Tests::ShopOfferWindowShots {
namespace {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;

class ShopOfferWindowsWindowed : public WindowedGameTest {
 protected:
  ShopOfferWindowsWindowed() : WindowedGameTest("shop-offer-windows") {}
  void SetUp() override {
    // A replaying run: the stage's seed and a device clock that moves with the frames, so that the battle
    // around the test, and what the rules time by the clock, go the same way however slow the machine.
    OpenGame({.title = "RH shop offer windows",
              .width = kPortraitWidth,
              .height = kPortraitHeight,
              .input = true,
              .seed = 5757,
              .startMilliseconds = HeadlessGame::kStartMilliseconds},
             {"Items", "Inline", "Rewards", "Chests"});
    if (!game_) return;
    ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
    loop_->Step(60);  // the loading screen fades away
  }
};

TEST_F(ShopOfferWindowsWindowed, TheStartWindowComesFromTheHubButtonAndItsDaysScrollByFingerAndWheel) {
  const std::string window = Tests::WindowPaths::DailyRewardsStartWindow::kWindow;
  ASSERT_TRUE(Open(Tests::WindowPaths::MainScreen::kDailyRewardsButton, window));
  loop_->Step(30);
  const std::string day1 = window + "/Panel/Scroll/Viewport/Content/Day1";
  EXPECT_EQ(Text(day1 + "/day"), "Day 1");
  const auto shot = Shot("daily-rewards-start.png");
  const auto claim = At(shot, day1 + "/getButton", -60.0f);
  EXPECT_GT(claim[1], 0x80) << "the green claim button";
  EXPECT_LT(claim[0], 0x60);
  const auto later = At(shot, window + "/Panel/Scroll/Viewport/Content/Day2", 0.0f, 30.0f);
  EXPECT_LT(later[0] + later[1] + later[2], 3 * 0x70) << "a later day's dark back";

  auto* scroll = host_->Ui().Find(window + "/Panel/Scroll")->Get<Engine::Ui::ScrollArea>();
  game_->ExpectScrollsByMouseFingerAndWheel(game_->PixelOf(window + "/Panel/Scroll"),
                                            [scroll] { return scroll->NormalizedPosition().y; });
  PushWheel(-4);
  loop_->Step(30);
  Shot("daily-rewards-start-scrolled.png");
}

TEST_F(ShopOfferWindowsWindowed, TheHudsCrownOpensTheSubscriptionWindowWithThePickedPlanInGold) {
  ASSERT_TRUE(game_->LoadStage());
  const std::string window = Tests::WindowPaths::SubscriptionWindow::kWindow;
  ASSERT_TRUE(Open(Tests::WindowPaths::BattleHud::kSubscriptionButton, window));
  loop_->Step(30);
  const auto subscription = host_->Core().GetManager<CL::Subscription::SubscriptionStateManager>();
  EXPECT_EQ(Text(window + "/Panel/Plans/plan_0/price"),
            subscription->GetCost(*subscription->GetSubscriptionData(0)));
  const auto shot = Shot("subscription.png");
  const auto picked = At(shot, window + "/Panel/Plans/plan_0", 0.0f, 50.0f);
  EXPECT_GT(picked[0], 0xC0) << "the gold of the picked plan";
  EXPECT_LT(picked[2], 0x90);
  const auto other = At(shot, window + "/Panel/Plans/plan_1", 0.0f, 50.0f);
  EXPECT_NEAR(other[0], other[2], 0x30) << "the grey of the other plan";
}

TEST_F(ShopOfferWindowsWindowed, TheHubsShopShowsTheNoAdsSectionWithItsStorePrice) {
  host_->Core().GetManager<CL::BattleLogic::BattleManager>()->Progression()->SetLevel(3);
  loop_->Step(30);
  const std::string content = "LootBoxShopWindow/Panel/Scroll/Viewport/Content/noAdsRect/NoAds/content";
  ASSERT_TRUE(Open(Tests::WindowPaths::MainScreen::kBottomBarShop, content));
  loop_->Step(30);
  EXPECT_EQ(Text(content + "/buy/price"), "2,99 $");
  const auto shot = Shot("shop-no-ads.png");
  const auto icon = At(shot, content + "/icon", -40.0f, 40.0f);
  EXPECT_GT(icon[0], 0xC0) << "the red advert sign";
  EXPECT_LT(icon[1], 0x70);
  const auto buy = At(shot, content + "/buy", -90.0f);
  EXPECT_GT(buy[1], 0x80) << "the green buy button";
}

// The battle HUD's offer that opens it is played headless (PlayedPlacementTests); here the window is
// pictured with the request that offer makes.
TEST_F(ShopOfferWindowsWindowed, TheFreeCurrencyWindowShowsTheRewardsIconAmountAndWatchButton) {
  host_->Bus()->PushEvent(
      SL::Battle::BattleShowWindowEvent(std::make_shared<SL::Battle::Types::FreeHardCurrencyWindowData>(
                                            CL::Advertisement::TypeReward::Hard, 1500),
                                        true));
  const std::string window = Tests::WindowPaths::FreeHardCurrencyWindow::kWindow;
  ASSERT_TRUE(game_->RunUntil([&] { return Up(window); }));
  loop_->Step(30);
  EXPECT_EQ(Text(window + "/Panel/price"), "x1.50K");
  const auto shot = Shot("free-currency.png");
  const auto watch = At(shot, window + "/Panel/adsButton", 80.0f);
  EXPECT_GT(watch[1], 0x80) << "the green watch button";
  const auto icon = At(shot, window + "/Panel/rewardIcon");
  EXPECT_GT(icon[0] + icon[1] + icon[2], 3 * 0x60) << "the reward's icon, not the panel";
}

}  // namespace
}  // namespace TW::RH::Tests::ShopOfferWindowShots
