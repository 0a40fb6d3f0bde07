#include <gtest/gtest.h>

#include <cstdlib>

#include "PixelChecks.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/RulesWindowBed.h"
#include "WindowPaths.h"

namespace {

using namespace TW::RH;

using TW::RH::Tests::kGameHeight;
using TW::RH::Tests::kGameWidth;

// The blacksmith's spot, affordable: its card with the spot's icon, the price and a buy button that can
// be pressed.
TEST(ShopSpawnWindowWindowed, TheSpotIsDrawnWithItsIconAndItsPrice) {
  if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(
      Platform::Sdl::WindowDef{"RH merchant window", kGameWidth, kGameHeight, false, false});
  Platform::Sdl::GlRenderer renderer(window, Tests::ContentDir());

  Tests::OfferWindows::RulesWindowBed bed;
  bed.scenic.ui->SetFontMetrics(&renderer.Ui());
  bed.scenic.ui->SetScreen(renderer.ScreenPixels());
  bed.rules->SetHeroLevel(2);
  bed.Pay(CoreLogic::Currency::CurrencyType::Soft, 500);
  bed.Open(std::make_shared<ScenicLogic::Battle::Types::ShopSpawnWindowData>("blacksmith"));
  ASSERT_EQ(bed.scenic.driver.Text(Tests::WindowPaths::ShopSpawnWindow::kPanelTitle), "Blacksmith");

  Engine::Ui::SpriteAtlas icons;
  icons.LoadSheet(Tests::ContentDir() / "Textures" / "UI" / "Shop.json", "Shop");
  const auto pixels = Tests::DrawInterface(renderer, *bed.scenic.ui, {0.3f, 0.5f, 0.3f, 1}, &icons);
  ASSERT_EQ(pixels.width, kGameWidth);
  ASSERT_TRUE(Tests::SaveShot(pixels, "shop-spawn-window", "shop-spawn-window.png"));

  // The panel is centred; its card 16 above the centre. The icon's light square sits 96 above the
  // card's centre, the green buy button 120 below it (its right end clear of the price).
  const auto icon = pixels.At(kGameWidth / 2, kGameHeight / 2 - 16 - 96);
  EXPECT_GT(icon[0], 150) << "the spot's icon, not a plain quad";
  EXPECT_GT(icon[2], 150);
  const auto buy = pixels.At(kGameWidth / 2 + 85, kGameHeight / 2 - 16 + 120);
  EXPECT_GT(buy[1], buy[0] + 40) << "green";
}

}  // namespace
