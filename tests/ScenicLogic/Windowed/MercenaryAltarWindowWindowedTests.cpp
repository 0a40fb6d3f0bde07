#include <gtest/gtest.h>

#include <cstdlib>

#include "CoreLogic/TimeManagement/Timestamp.h"
#include "PixelChecks.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/RulesWindowBed.h"

namespace {

using namespace TW::RH;

using TW::RH::Tests::kGameHeight;
using TW::RH::Tests::kGameWidth;

// The altar with the miner placed and three minutes gathered: the amount, the places, the three
// upgrades (one for sale, two waiting for the hero's level), the blood essence to spend on them and the
// collect buttons.
TEST(MercenaryAltarWindowWindowed, TheAltarIsDrawnWithItsGatheringAndUpgrades) {
  if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(
      Platform::Sdl::WindowDef{"RH altar window", kGameWidth, kGameHeight, false, false});
  Platform::Sdl::GlRenderer renderer(window, Tests::ContentDir());

  Tests::OfferWindows::RulesWindowBed bed;
  bed.scenic.ui->SetFontMetrics(&renderer.Ui());
  bed.scenic.ui->SetScreen(renderer.ScreenPixels());
  bed.rules->SetHeroLevel(9);
  bed.Pay(CoreLogic::Currency::CurrencyType::Soft, 3100);
  for (int i = 0; i < 3; ++i) bed.Mercenaries().UpgradeLevelMercenarySpotByType("miner");
  bed.Mercenaries().PlaceMercenaryAtAltar("miner");
  for (int i = 0; i < 3; ++i) {
    bed.device.Advance(60 * 1000);
    bed.Mercenaries().Tick(CoreLogic::TimeManagement::Timestamp(bed.device.Now()));
  }
  bed.Pay(CoreLogic::Currency::CurrencyType::BloodEssence, 70);
  bed.rules->SetHeroLevel(6);
  bed.Open(std::make_shared<ScenicLogic::Battle::Types::MercenaryAltarWindowData>());
  const std::string panel = "BattleWindows/MercenaryAltarWindow/Panel/";
  ASSERT_EQ(bed.scenic.driver.Text(panel + "places/amount"), "1/1");
  ASSERT_NE(bed.scenic.driver.Text(panel + "collected/amount"), "0");
  ASSERT_EQ(bed.scenic.driver.Text(panel + "wallet/amount"), "70") << "the blood essence to spend";

  Engine::Ui::SpriteAtlas icons;
  icons.LoadSheet(Tests::ContentDir() / "Textures" / "UI" / "Shop.json", "Shop");
  const auto pixels = Tests::DrawInterface(renderer, *bed.scenic.ui, {0.3f, 0.5f, 0.3f, 1}, &icons);
  ASSERT_EQ(pixels.width, kGameWidth);
  ASSERT_TRUE(Tests::SaveShot(pixels, "altar-window", "altar-window.png"));

  // A corner shows the world darkened by the backdrop; the panel's own colour inside it.
  const auto corner = pixels.At(10, 10);
  EXPECT_LT(corner[1], 0.5 * 255 * 0.6) << "darkened";
  const auto inside = pixels.At(kGameWidth / 2 - 450, kGameHeight / 2 - 260);
  EXPECT_NEAR(inside[0], 0x26, 12);
  EXPECT_NEAR(inside[2], 0x36, 12);
}

}  // namespace
