// The hub's daily quests and achievements windows, the reward popup and the shop cell's colour badge, in
// the played game in a window: each opened as a player opens it, pictured, and checked by its main colours.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Ui/Color.h"
#include "Engine/Ui/SpriteAtlas.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HubPlay.h"
#include "PixelChecks.h"
#include "Platform/Sdl/GlRenderer.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/GatedButtonsBed.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/TamberWorks/ShopNotificationsCollector.h"
#include "WindowPaths.h"
#include "WindowedGameTest.h"

namespace TW::RH::Tests::HubWindowShots {
namespace {

// Plays the hub in a portrait window: the interface is clicked by element path, the loop is
// stepped to let the window settle, and a saved picture is sampled at single points for its main
// colours. SetUp brings the game as far as the hub, so every test starts there. What a test needs
// beforehand, such as kills, a hero level or chest keys, is put into the running game before its
// picture is taken.
class HubWindowsWindowed : public WindowedGameTest {
 protected:
  HubWindowsWindowed() : WindowedGameTest("hub-windows") {}
  void SetUp() override {
    OpenGame({.title = "RH hub windows", .width = kPortraitWidth, .height = kPortraitHeight},
             {"Items", "Inline", "Chests", "Shop", "ShopPacks"});
    // Without a game there is no hub to wait for. The test bodies make no such check: GoogleTest
    // runs them only if SetUp neither skipped nor failed fatally.
    if (!game_) return;
    ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
    loop_->Step(60);  // the loading screen fades away
  }
};

TEST_F(HubWindowsWindowed, TheDailyQuestsWindowOpensFromTheHubsBarAndItsChestsRewardShowsInThePopup) {
  // The ten kills come before the window is opened, a frame after each, so that the first row
  // already offers its claim button in the picture.
  for (int kill = 0; kill < 10; ++kill) {
    host_->Bus()->PushEvent(CoreLogic::BattleLogic::Events::MonsterKilledEvent("bat", false, false));
    loop_->Step();
  }
  const std::string window = Tests::WindowPaths::DailyQuestsWindow::kWindow;
  // Despite the constant's name, this cell of the bar is the one expected to open the daily
  // quests.
  ASSERT_TRUE(Open(Tests::WindowPaths::MainScreen::kBottomBarInventory, window));
  loop_->Step(40);
  const auto quests = Shot("daily-quests.png");
  const std::string row = window + "/Panel/Quests/Scroll/Viewport/Content/Row0";
  EXPECT_TRUE(Near(At(quests, window + "/Panel/title", -180.0f), Hex("#262A36FF"), 16)) << "the panel";
  EXPECT_TRUE(Near(At(quests, row + "/getButton", -42.0f), Hex("#3FAF5FFF"), 24)) << "the claim button";
  EXPECT_TRUE(Near(At(quests, window + "/Panel/Bar/Chests/Chest0/box/closed/lid"), Hex("#A8743CFF"), 24))
      << "the closed chest";

  Engine::Ui::UiTestDriver ui(host_->Ui());
  // The order matters: the picture above holds the unclaimed row and the closed chest, then the
  // quest is claimed, and only after that is the chest clicked for its reward.
  ASSERT_TRUE(ui.Click(row + "/getButton"));
  loop_->Step(60);
  ASSERT_TRUE(ui.Click(window + "/Panel/Bar/Chests/Chest0"));
  // The wait ends as soon as the popup's content is up, with 120 as its limit; the 60 frames after
  // it let the popup settle for the picture.
  ASSERT_TRUE(game_->RunUntil([&] { return Up(Tests::WindowPaths::RewardPopup::kContent); }, 120));
  loop_->Step(60);
  const auto popup = Shot("reward-popup.png");
  EXPECT_TRUE(Near(At(popup, Tests::WindowPaths::RewardPopup::kContentHeader, -125.0f), Hex("#F2A516FF"), 24))
      << "the header";
  EXPECT_TRUE(Near(At(popup, Tests::WindowPaths::RewardPopup::kContentBack, -190.0f), Hex("#262A36FF"), 16))
      << "the popup";
}

TEST_F(HubWindowsWindowed, TheAchievementsWindowOpensFromTheHubsBar) {
  const std::string window = Tests::WindowPaths::AchievementsWindow::kWindow;
  // The talents cell is the one expected to open the achievements.
  ASSERT_TRUE(Open(Tests::WindowPaths::MainScreen::kBottomBarTalents, window));
  loop_->Step(40);
  const auto shot = Shot("achievements.png");
  const std::string row = window + "/Panel/List/Scroll/Viewport/Content/Row0";
  EXPECT_TRUE(Near(At(shot, row, 150.0f, 40.0f), Hex("#323A4CFF"), 16)) << "the first row";
  // No progress is made in this test, so the bar must show its dark ground even left of its
  // middle.
  EXPECT_TRUE(Near(At(shot, row + "/progress", -60.0f), Hex("#141A26FF"), 16)) << "its empty bar";
}

TEST_F(HubWindowsWindowed, TheShopCellsBadgeTurnsRedForAChestThatOpensForNothing) {
  const std::string badge = Tests::WindowPaths::MainScreen::kBottomBarShopColourBadge;
  EXPECT_FALSE(Up(badge)) << "nothing is unlocked before the hero has a level";
  // The hero's level as a battle leaves it: the chests unlock at 2, and the first opens for free.
  auto* collector =
      Engine::Ui::UiTestDriver(host_->Ui()).Get(badge).Get<::TamberWorks::ShopNotificationsCollector>();
  // The collector is looked up while its badge is still hidden.
  ASSERT_NE(collector, nullptr);
  // The scripted level stands in for the hero's own, while the shop manager is the running game's.
  // It is handed over before it rises, so the collector is already using it when level 2 comes.
  auto progression = std::make_shared<HudButtons::ScriptedProgression>();
  collector->Use(
      CoreLogic::Container::GlobalServiceProvider::GetProvider()->GetService<CoreLogic::Shop::ShopManager>(),
      progression);
  progression->RiseTo(2);
  loop_->Step(2);
  ASSERT_TRUE(Up(badge));
  const auto shot = Shot("shop-colour-badge.png");
  EXPECT_TRUE(Near(At(shot, badge), Hex("#E0443CFF"), 24)) << "red";
  EXPECT_TRUE(Near(At(shot, Tests::WindowPaths::MainScreen::kBottomBarShopIcon), Hex("#FFC233FF"), 24))
      << "beside the cell's icon";
}

// The bar's shop cell opens the shop page with its pack scroll over the hub; the cell's count badge
// shows the packs ready to open.
TEST_F(HubWindowsWindowed, TheShopCellCountsTheReadyPacksAndOpensTheShopPageWithItsPackScroll) {
  const auto shop =
      CoreLogic::Container::GlobalServiceProvider::GetProvider()->GetService<CoreLogic::Shop::ShopManager>();
  shop->AddChestKey(CoreLogic::Shop::ChestKeyType::Old, 3);
  loop_->Step(70);
  const std::string badge = Tests::WindowPaths::MainScreen::kBottomBarShopBadge;
  ASSERT_TRUE(Up(badge));
  const auto count = Shot("shop-cell-count.png");
  EXPECT_TRUE(Near(At(count, badge, -7.0f), Hex("#E0443CFF"), 24)) << "the red badge";
  // The expected number is asked of the shop, not written as the 3 keys added, so packs that are
  // ready for another reason count too.
  EXPECT_EQ(Engine::Ui::UiTestDriver(host_->Ui()).Text(badge + "/count"),
            std::to_string(shop->TotalPackAvailableForPurchase()));

  Engine::Ui::UiTestDriver ui(host_->Ui());
  ASSERT_TRUE(ui.Click(Tests::WindowPaths::MainScreen::kBottomBarShop));
  loop_->Step(40);
  const auto page = Shot("shop-page.png");
  const std::string content = "LootBoxShopWindow/Panel/Scroll/Viewport/Content";
  // The page's picture is only saved; the check is that this part of the scroll's content is up.
  ASSERT_TRUE(Up(content + "/cristalRect"));
}

}  // namespace
}  // namespace TW::RH::Tests::HubWindowShots
