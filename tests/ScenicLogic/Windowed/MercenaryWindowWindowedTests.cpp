#include <gtest/gtest.h>

#include <cstdlib>

#include "PixelChecks.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/RulesWindowBed.h"

namespace {

using namespace TW::RH;

using TW::RH::Tests::kGameHeight;
using TW::RH::Tests::kGameWidth;

// The miner's spot: its hire card, its gathering, the advert's blood essence and, in the corner, the
// wallet's blood essence with its icon.
TEST(MercenaryWindowWindowed, TheSpotIsDrawnWithItsOfferAndTheWalletsBloodEssence) {
  if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(
      Platform::Sdl::WindowDef{"RH mercenary window", kGameWidth, kGameHeight, false, false});
  Platform::Sdl::GlRenderer renderer(window, Tests::ContentDir());

  Tests::OfferWindows::RulesWindowBed bed;
  bed.scenic.ui->SetFontMetrics(&renderer.Ui());
  bed.scenic.ui->SetScreen(renderer.ScreenPixels());
  bed.Pay(CoreLogic::Currency::CurrencyType::Soft, 500);
  bed.Pay(CoreLogic::Currency::CurrencyType::BloodEssence, 1250);
  bed.Open(std::make_shared<ScenicLogic::Battle::Types::MercenaryWindowData>("miner"));
  const std::string panel = "BattleWindows/MercenaryWindow/Panel/";
  ASSERT_EQ(bed.scenic.driver.Text(panel + "wallet/amount"), "1250");

  Engine::Ui::SpriteAtlas icons;
  icons.LoadSheet(Tests::ContentDir() / "Textures" / "UI" / "Shop.json", "Shop");
  const auto pixels = Tests::DrawInterface(renderer, *bed.scenic.ui, {0.3f, 0.5f, 0.3f, 1}, &icons);
  ASSERT_EQ(pixels.width, kGameWidth);
  ASSERT_TRUE(Tests::SaveShot(pixels, "mercenary-window", "mercenary-window.png"));

  // The wallet's icon is the blood essence's red drop, in the panel's top-right corner (the panel, 640 by
  // 560, is centred; the wallet 236 right of and 244 above its centre, the icon 50 left of the wallet's).
  const auto icon = pixels.At(kGameWidth / 2 + 236 - 50, kGameHeight / 2 - 244);
  EXPECT_GT(icon[0], 150) << "red";
  EXPECT_LT(icon[1], 120);
}

}  // namespace
