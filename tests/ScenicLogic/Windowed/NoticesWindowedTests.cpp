/*
 * Raises two notices by pushing events on a test world's bus, draws the interface after each and
 * checks single pixels of the picture. Both components sit on one object and the low-storage
 * notice is not dismissed in between, so the second picture is taken with the prompt raised on top
 * of the first state.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "PixelChecks.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/MemoryManagement/Events/MemoryManagementEvents.h"
#include "ScenicLogic/UI/UpdateGame/UpdateGameWindow.h"
#include "ScenicLogic/UI/Windows/LowStorageSpaceNotificationTrigger.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace {

using namespace TW::RH;

using TW::RH::Tests::kGameHeight;
using TW::RH::Tests::kGameWidth;

// The low-storage notice over the battle, then the update prompt, which covers everything, the notice
// included.
TEST(NoticesWindowed, TheLowStorageNoticeAndTheUpdatePromptAreDrawn) {
  if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(
      Platform::Sdl::WindowDef{"RH notices", kGameWidth, kGameHeight, false, false});
  // Declared before the world, so it is destroyed after it: the interface below is handed a
  // pointer into this renderer.
  Platform::Sdl::GlRenderer renderer(window, Tests::ContentDir());
  Tests::ScenicTestWorld tw{Tests::ContentDir()};
  tw.AddLocalization();
  tw.Install();
  tw.ui->SetFontMetrics(&renderer.Ui());
  tw.ui->SetScreen(renderer.ScreenPixels());
  auto& notices = tw.world.CreateGameObject("Notices");
  notices.AddComponent<ScenicLogic::UI::Windows::LowStorageSpaceNotificationTrigger>();
  auto& prompt = notices.AddComponent<ScenicLogic::UI::UpdateGame::UpdateGameWindow>();
  tw.loop.Step();
  tw.bus->PushEvent(ScenicLogic::MemoryManagement::Events::NotEnoughDiskSpaceToSaveState{3.0f});
  tw.loop.Advance(0.5);

  auto pixels = Tests::DrawInterface(renderer, *tw.ui, {0.3f, 0.5f, 0.3f, 1});
  ASSERT_EQ(pixels.width, kGameWidth);
  ASSERT_TRUE(Tests::SaveShot(pixels, "notices", "low-storage-notice.png"));
  // Left of and above the centre: (390, 260) on a 1280 by 720 screen. Red must lie in 26 to 50,
  // which the ground's own red, about 76, fails.
  const auto panel = pixels.At(kGameWidth / 2 - 250, kGameHeight / 2 - 100);
  EXPECT_NEAR(panel[0], 0x26, 12);
  EXPECT_NEAR(panel[2], 0x36, 12);

  tw.bus->PushEvent(
      ScenicLogic::GameNeedsToBeUpdatedEvent{std::make_shared<const Settings::UpdateGameSettings>(
          Settings::UpdateGameSettings{"https://store.example/app"})});
  // No frame runs between the push and this check, so the event itself must show the prompt.
  ASSERT_TRUE(prompt.IsShown());
  tw.loop.Step();
  // The ground's green of 0.5 is 127.5 out of 255; the corner must fall below 30% of that, 38.25.
  pixels = Tests::DrawInterface(renderer, *tw.ui, {0.3f, 0.5f, 0.3f, 1});
  ASSERT_TRUE(Tests::SaveShot(pixels, "notices", "update-prompt.png"));
  // Outside the panel the backdrop hides nearly all of what lies below.
  EXPECT_LT(pixels.At(10, 10)[1], 0.5 * 255 * 0.3) << "covered";
}

}  // namespace
