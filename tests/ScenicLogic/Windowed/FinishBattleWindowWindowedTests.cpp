#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "PixelChecks.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"
#include "WindowPaths.h"

namespace {

using namespace TW::RH;

using TW::RH::Tests::kGameHeight;
using TW::RH::Tests::kGameWidth;

// The game's finish window drawn once its results have played: the panel over a dimmed backdrop with the
// statistics, the account bar and the loot.
TEST(FinishBattleWindowWindowed, TheResultsAreDrawnOverTheDimmedBattle) {
  if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(
      Platform::Sdl::WindowDef{"RH finish window", kGameWidth, kGameHeight, false, false});
  Platform::Sdl::GlRenderer renderer(window, Tests::ContentDir());

  Tests::ScenicTestWorld scenic(Tests::ContentDir());
  scenic.AddLocalization();
  scenic.Install();
  scenic.ui->SetFontMetrics(&renderer.Ui());
  scenic.ui->SetScreen(renderer.ScreenPixels());
  scenic.world.CreateGameObject("BattleWindows")
      .AddComponent<ScenicLogic::Battle::UI::WindowManagement::BattleWindowManagementController>();
  scenic.loop.Step(2);
  scenic.bus->PushEvent(ScenicLogic::Battle::BattleShowWindowEvent(
      std::make_shared<ScenicLogic::Battle::Types::FinishBattleWindowData>(), true));
  scenic.loop.Step(3);
  scenic.loop.Advance(3.0);
  ASSERT_TRUE(scenic.driver.IsActive(Tests::WindowPaths::FinishBattleWindow::kFinishViewClickToContinue));

  const auto pixels = Tests::DrawInterface(renderer, *scenic.ui, {0.3f, 0.5f, 0.3f, 1});
  ASSERT_EQ(pixels.width, kGameWidth);
  ASSERT_TRUE(Tests::SaveShot(pixels, "finish-window", "finish-window.png"));

  // A corner shows the battle dimmed by the backdrop; the panel's centre column is the panel's colour.
  const auto corner = pixels.At(10, 10);
  EXPECT_LT(corner[1], 0.5 * 255 * 0.6) << "dimmed";
  EXPECT_GT(corner[1], 0) << "the battle shows through";
  const auto panel = pixels.At(kGameWidth / 2 + 250, kGameHeight / 2 + 100);
  EXPECT_NEAR(panel[0], 0x26, 12);
  EXPECT_NEAR(panel[2], 0x36, 12);
}

}  // namespace
