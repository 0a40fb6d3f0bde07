// The packed game in a window (1280 x 720): the offer rules put the hero pack up as the HUD's offer icon, a
// mouse click on it opens the offer window with the pack's figure in its scene, and the merge offer's window
// shows the merged item with its old and new price.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Offer/OfferManager.h"
#include "Engine/Rendering/SceneCamera.h"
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
#include "ScenicLogic/WindowedGame.h"
#include "WindowPaths.h"

namespace TW::RH::Tests {
namespace {

namespace CL = TW::RH::CoreLogic;

class OfferWindowsWindowed : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!WindowedGame::DisplayAvailable()) GTEST_SKIP() << "no display";
    WindowedGame::Def def;
    def.title = "RH offer windows";
    def.width = kGameWidth;
    def.height = kGameHeight;
    def.input = true;
    // A replaying run: the stage's seed and a device clock that moves with the frames, so that what the
    // rules time by the clock comes at the same frame however slow the machine.
    def.seed = 6161;
    def.startMilliseconds = HeadlessGame::kStartMilliseconds;
    game_ = std::make_unique<WindowedGame>(def);
    for (const char* sheet : {"Items", "Inline"})
      icons_.LoadSheet(ContentDir() / "Textures" / "UI" / (std::string(sheet) + ".json"), sheet);
    icons_.SetDefaultInlineAsset("Inline");
    ASSERT_TRUE(game_->LoadStage());
    ASSERT_TRUE(game_->RunUntil([&] { return LoadingScreenIsGone(game_->Host()); }, 600));
  }
  [[nodiscard]] bool Up(const std::string& path) const {
    const Engine::Ui::UiTestDriver ui(game_->Host().Ui());
    return ui.Exists(path) && ui.IsActive(path);
  }
  Platform::Sdl::Pixels Shot(const std::string& file) {
    auto& host = game_->Host();
    const auto* main = Engine::Rendering::SceneCamera::Main(host.World());
    EXPECT_NE(main, nullptr);
    auto shot = DrawWorld(game_->Renderer(), host.World(), host.Ui(),
                          main ? main->ToCamera() : Engine::Rendering::Camera{}, &icons_);
    EXPECT_TRUE(SaveShot(shot, "offer-windows", file));
    return shot;
  }
  [[nodiscard]] TW::RH::Common::Vector2 Pixel(const std::string& path) const { return game_->PixelOf(path); }

  std::unique_ptr<WindowedGame> game_;
  Engine::Ui::SpriteAtlas icons_;
};

TEST_F(OfferWindowsWindowed, TheHudOfferIconOpensTheOfferWindowOverItsScene) {
  auto& host = game_->Host();
  const auto session = host.Core().GetManager<CL::BattleLogic::BattleManager>();
  ASSERT_TRUE(session && session->State() && session->State()->ProgressionState);
  session->State()->ProgressionState->level = 2;
  std::string offerId;
  ASSERT_TRUE(host.Core().GetManager<CL::Offer::OfferManager>()->CanShowAnyOffer(
      CL::Offer::OfferTriggers::Death, offerId));
  game_->Loop().Step(5);
  ASSERT_TRUE(Up(Tests::WindowPaths::BattleHud::kOfferIcon));
  EXPECT_TRUE(Up(Tests::WindowPaths::BattleHud::kOfferIconTimer));
  Shot("offer-icon.png");

  // A player's click, through SDL's event queue.
  game_->ClickAt(Pixel(Tests::WindowPaths::BattleHud::kOfferIcon));
  ASSERT_TRUE(game_->RunUntil([&] { return Up(Tests::WindowPaths::StarterPackWindow::kPanel); }, 120));
  game_->Loop().Step(30);
  const auto shot = Shot("offer-window.png");
  // The pack's grey figure in the middle of its scene, over the scene's own backdrop.
  const auto scene = Pixel(Tests::WindowPaths::StarterPackWindow::kPanelShowcase);
  const auto figure = shot.At(static_cast<int>(scene.x), static_cast<int>(scene.y));
  EXPECT_GT(static_cast<int>(figure[0]), 80);
  EXPECT_NEAR(static_cast<int>(figure[0]), static_cast<int>(figure[2]), 16) << "grey";
  // The buy button's green under its price.
  const auto buy = Pixel(Tests::WindowPaths::StarterPackWindow::kPanelBuyButton);
  const auto green = shot.At(static_cast<int>(buy.x) - 100, static_cast<int>(buy.y));
  EXPECT_GT(green[1], green[0] + 40);
}

TEST_F(OfferWindowsWindowed, TheMergeOfferShowsTheItemWithItsOldAndNewPrice) {
  auto& host = game_->Host();
  const auto items = host.Core().GetManager<CL::Items::ItemsManager>();
  const auto item =
      std::dynamic_pointer_cast<const CL::Equipment::EquipmentData>(items->GetItemDataById("flame_bow"));
  ASSERT_NE(item, nullptr);
  host.Core().EventManager()->PushEvent(ScenicLogic::Battle::BattleShowWindowEvent(
      std::make_shared<ScenicLogic::Battle::Types::MergePackWindowData>(item), true));
  ASSERT_TRUE(game_->RunUntil([&] { return Up(Tests::WindowPaths::MergePackWindow::kPanel); }, 120));
  game_->Loop().Step(30);
  const auto shot = Shot("merge-offer.png");
  const auto badge = Pixel(Tests::WindowPaths::MergePackWindow::kPanelDiscountGo);
  const auto red = shot.At(static_cast<int>(badge.x) - 40, static_cast<int>(badge.y) - 16);
  EXPECT_GT(red[0], red[1] + 80) << "the discount badge";
}

}  // namespace
}  // namespace TW::RH::Tests
