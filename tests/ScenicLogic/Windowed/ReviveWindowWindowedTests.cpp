#include <gtest/gtest.h>

#include <cstdlib>

#include "PixelChecks.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/ReviveWindowBed.h"
#include "WindowPaths.h"

namespace {

using namespace TW::RH;

using TW::RH::Tests::kGameHeight;
using TW::RH::Tests::kGameWidth;

// The offer drawn two seconds into its countdown: the panel with the timer, the advert and the
// hard-currency buttons and the refusal, over the darkened battle.
TEST(ReviveWindowWindowed, TheOfferIsDrawnOverTheDarkenedBattle) {
  if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(
      Platform::Sdl::WindowDef{"RH revive window", kGameWidth, kGameHeight, false, false});
  Platform::Sdl::GlRenderer renderer(window, Tests::ContentDir());

  Tests::Session::ReviveWindowBed bed;
  bed.scenic.ui->SetFontMetrics(&renderer.Ui());
  bed.scenic.ui->SetScreen(renderer.ScreenPixels());
  bed.Veteran();
  bed.Die();
  bed.scenic.loop.Advance(2.0);
  ASSERT_TRUE(bed.Offered());
  ASSERT_EQ(bed.Timer(), "3");

  const auto pixels = Tests::DrawInterface(renderer, *bed.scenic.ui, {0.3f, 0.5f, 0.3f, 1});
  ASSERT_EQ(pixels.width, kGameWidth);
  ASSERT_TRUE(Tests::SaveShot(pixels, "revive-window", "revive-window.png"));

  // A corner shows the battle darkened by the backdrop; beside the timer the panel's own colour.
  const auto corner = pixels.At(10, 10);
  EXPECT_LT(corner[1], 0.5 * 255 * 0.6) << "darkened";
  EXPECT_GT(corner[1], 0) << "the battle shows through";
  const auto panel = pixels.At(kGameWidth / 2 + 250, kGameHeight / 2 - 120);
  EXPECT_NEAR(panel[0], 0x2A, 12);
  EXPECT_NEAR(panel[2], 0x30, 12);
}

// Too little gold: the top-up strip drawn over the offer, its panel's colour at its centre column and
// the offer's panel dimmed around it.
TEST(ReviveWindowWindowed, TheTopUpStripIsDrawnOverTheOffer) {
  if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(
      Platform::Sdl::WindowDef{"RH revive strip", kGameWidth, kGameHeight, false, false});
  Platform::Sdl::GlRenderer renderer(window, Tests::ContentDir());

  Tests::Session::ReviveWindowBed bed;
  bed.scenic.ui->SetFontMetrics(&renderer.Ui());
  bed.scenic.ui->SetScreen(renderer.ScreenPixels());
  bed.Veteran();
  bed.Die();
  ASSERT_TRUE(bed.scenic.driver.Click(std::string(Tests::Session::kRevivePanel) + "/hard/button"));
  bed.scenic.loop.Advance(1.0);
  ASSERT_TRUE(bed.scenic.driver.IsActive(Tests::WindowPaths::ReviveWindow::kSpecialPack));

  const auto pixels = Tests::DrawInterface(renderer, *bed.scenic.ui, {0.3f, 0.5f, 0.3f, 1});
  ASSERT_TRUE(Tests::SaveShot(pixels, "revive-window", "revive-top-up-strip.png"));
  const auto strip = pixels.At(kGameWidth / 2 + 300, kGameHeight / 2 - 100);
  EXPECT_NEAR(strip[0], 0x3A, 12);
  EXPECT_NEAR(strip[1], 0x2E, 12);
  const auto offer = pixels.At(kGameWidth / 2 + 305, kGameHeight / 2 + 200);
  EXPECT_LT(offer[0], 0x2A) << "the offer's panel dimmed under the strip";
}

}  // namespace
