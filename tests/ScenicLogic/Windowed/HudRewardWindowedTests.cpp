// The HUD's rewarded-video offer drawn by the window back-end: a subscriber's soft offer with its coin,
// price, multiplier badge and countdown, beside the HUD's own buttons.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Engine/Ui/SpriteAtlas.h"
#include "PixelChecks.h"
#include "Platform/Sdl/SdlWindow.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/OfferBed.h"

namespace {

using namespace TW::RH;

using TW::RH::Tests::kPortraitHeight;
using TW::RH::Tests::kPortraitWidth;

TEST(HudRewardWindowed, TheOfferShowsItsRewardPriceBadgeAndCountdown) {
  if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(
      Platform::Sdl::WindowDef{"RH HUD reward", kPortraitWidth, kPortraitHeight, false, false});
  Platform::Sdl::GlRenderer renderer(window, Tests::ContentDir());
  Tests::HudReward::OfferBed bed(Tests::HudReward::Settings(false), true);
  bed.tw.ui->SetFontMetrics(&renderer.Ui());
  bed.tw.ui->SetScreen(renderer.ScreenPixels());
  bed.Simple(10);
  bed.tw.loop.Advance(4.0);
  ASSERT_TRUE(bed.Active("Button/Bounce/Multiplier"));

  Engine::Ui::SpriteAtlas icons;
  icons.LoadSheet(Tests::ContentDir() / "Textures" / "UI" / "Rewards.json", "Rewards");
  const auto pixels = Tests::DrawInterface(renderer, *bed.tw.ui, {0.25f, 0.35f, 0.28f, 1}, &icons);
  ASSERT_TRUE(Tests::SaveShot(pixels, "hud-reward", "hud-reward-offer.png"));
  // The gold coin in the icon's middle, in the right-hand column under the inventory button.
  const auto* button = bed.tw.ui->Find(std::string(Tests::HudReward::kIcon) + "/Button");
  ASSERT_NE(button, nullptr);
  const auto middle = bed.tw.ui->CanvasToScreen(button->WorldCenter());
  const int x = static_cast<int>(middle.x);
  const int y = static_cast<int>(middle.y);
  const auto coin = pixels.At(x, y - 12);
  EXPECT_GT(coin[0], 0xE0);
  EXPECT_GT(coin[1], 0xB0);
  EXPECT_LT(coin[2], 0x80);
  // Four of ten seconds gone: the countdown's gold fill reaches past its first half, not to its end.
  const auto fillStart = pixels.At(x - 36, y + 68);
  EXPECT_GT(fillStart[0], 0xE0);
  EXPECT_GT(fillStart[1], 0xB0);
  const auto fillEnd = pixels.At(x + 39, y + 68);
  EXPECT_LT(fillEnd[0], 0x40);
}

}  // namespace
