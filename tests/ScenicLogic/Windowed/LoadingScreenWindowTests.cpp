/*
 * Draws the loading screen at half progress in a real window and checks the picture by sampling
 * pixels. The renderer is made first and lends its font metrics and screen size to the test bed's
 * interface; events on the bus then show the loader and set its progress, and the drawn frame is
 * read back, saved and probed for the bar, background and title colours.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "PixelChecks.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/SceneManagement/LoadingScreen/LoadingScreenController.h"
#include "ScenicLogic/SceneManagement/SceneManagementEvents.h"
#include "ScenicLogic/SceneTestBed.h"

namespace TW::RH::ScenicLogic::SceneManagement::LoadingScreen {
namespace {

using TW::RH::Tests::kGameHeight;
using TW::RH::Tests::kGameWidth;

// Compares red, green and blue only, each at most `tolerance` away; alpha is ignored.
bool Near(std::array<uint8_t, 4> pixel, std::array<int, 3> rgb, int tolerance = 8) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(pixel[i] - rgb[i]) > tolerance) return false;
  return true;
}

TEST(LoadingScreenWindow, AtProgress50TheBarIsHalfFullUnderTheTitle) {
  // Without DISPLAY set the check stops there, and SDL is not asked.
  if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(
      Platform::Sdl::WindowDef{"RH loading screen", kGameWidth, kGameHeight, false, false});
  Platform::Sdl::GlRenderer renderer(window, Tests::ContentDir());

  Tests::SceneTestBed bed;
  // The interface gets a pointer into the renderer, which is declared before the bed and so is
  // destroyed after it.
  bed.ui->SetFontMetrics(&renderer.Ui());
  bed.ui->SetScreen(renderer.ScreenPixels());
  bed.Provide();
  ASSERT_NE(bed.sceneLoader->LoadScene("AppStart"), nullptr);
  bed.loop.Step();
  bed.bus->PushEvent(SceneUpdateLoadingProgressEvent(0));
  bed.bus->PushEvent(SceneShowLoaderEvent({}, LoadingScreenType::Progress, false));
  bed.bus->PushEvent(SceneUpdateLoadingProgressEvent(50));
  bed.Wait(0.6);

  const auto pixels = Tests::DrawInterface(renderer, *bed.ui, {0, 0, 0, 1});
  ASSERT_EQ(pixels.width, kGameWidth);
  ASSERT_TRUE(Tests::SaveShot(pixels, "loading-screen", "loading-screen-50.png"));

  // The bar is 640 wide, centred, its inside 90..120 pixels above the bottom: the left half is filled.
  const int barY = kGameHeight - 105;
  const std::array<int, 3> fill{0xE8, 0xA9, 0x3A}, track{0x2A, 0x31, 0x42}, background{0x0E, 0x13, 0x20};
  EXPECT_TRUE(Near(pixels.At(kGameWidth / 2 - 200, barY), fill));
  // Ten pixels either side of the middle pin the fill's end: at 1280 wide, 630 must be filled and
  // 650 still empty.
  EXPECT_TRUE(Near(pixels.At(kGameWidth / 2 - 10, barY), fill));
  EXPECT_TRUE(Near(pixels.At(kGameWidth / 2 + 10, barY), track));
  EXPECT_TRUE(Near(pixels.At(kGameWidth / 2 + 200, barY), track));
  EXPECT_TRUE(Near(pixels.At(20, 20), background));
  int titlePixels = 0;
  for (int y = kGameHeight / 2 - 130; y < kGameHeight / 2 - 40; ++y)
    for (int x = kGameWidth / 2 - 300; x < kGameWidth / 2 + 300; ++x)
      if (Near(pixels.At(x, y), {0xF2, 0xD2, 0x7A}, 40)) ++titlePixels;
  // The searched area holds 600 x 90 = 54000 pixels, so under one in a hundred must match.
  EXPECT_GT(titlePixels, 500) << "the title is drawn";
}

}  // namespace
}  // namespace TW::RH::ScenicLogic::SceneManagement::LoadingScreen
