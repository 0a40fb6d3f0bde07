#include <gtest/gtest.h>

#include <cstdlib>

#include "Engine/Ui/InputField.h"
#include "PixelChecks.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/RateUsBed.h"

namespace {

using namespace TW::RH;
using Tests::RateUs::kForm;
using Tests::RateUs::kPanel;

using TW::RH::Tests::kGameHeight;
using TW::RH::Tests::kGameWidth;

class RateUsWindowWindowed : public Tests::RateUs::RateUsBed {};

// The prompt with four stars picked over the darkened battle, then the problem form that the rating
// opens, with a line typed into it.
TEST_F(RateUsWindowWindowed, ThePromptAndItsProblemFormAreDrawn) {
  if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(
      Platform::Sdl::WindowDef{"RH rating prompt", kGameWidth, kGameHeight, false, false});
  Platform::Sdl::GlRenderer renderer(window, Tests::ContentDir());
  tw.ui->SetFontMetrics(&renderer.Ui());
  tw.ui->SetScreen(renderer.ScreenPixels());
  Engine::Ui::SpriteAtlas icons;
  icons.LoadSheet(Tests::ContentDir() / "Textures" / "UI" / "RateUs.json", "RateUs");

  Open();
  Pick(4);
  tw.loop.Advance(0.5);
  auto pixels = Tests::DrawInterface(renderer, *tw.ui, {0.3f, 0.5f, 0.3f, 1}, &icons);
  ASSERT_EQ(pixels.width, kGameWidth);
  ASSERT_TRUE(Tests::SaveShot(pixels, "rate-us-window", "rate-us-window.png"));
  // The fourth star is lit, the fifth is not; a corner shows the battle darkened.
  const int starsY = kGameHeight / 2 - 10;
  EXPECT_GT(pixels.At(kGameWidth / 2 + 88, starsY)[0], 200) << "lit star";
  EXPECT_LT(pixels.At(kGameWidth / 2 + 176, starsY)[0], 100) << "empty star";
  EXPECT_LT(pixels.At(10, 10)[1], 0.5 * 255 * 0.6) << "darkened";

  ASSERT_TRUE(tw.driver.Click(kPanel + "openButton"));
  ASSERT_TRUE(FormShown());
  ASSERT_TRUE(tw.driver.Click(kForm + "input"));
  Engine::Ui::TypeText(*tw.ui, "The boss of the second stage never appears");
  tw.loop.Step(2);
  pixels = Tests::DrawInterface(renderer, *tw.ui, {0.3f, 0.5f, 0.3f, 1}, &icons);
  ASSERT_TRUE(Tests::SaveShot(pixels, "rate-us-window", "rate-us-feedback.png"));
  // The form's own colour beside its input.
  const auto form = pixels.At(kGameWidth / 2 - 300, kGameHeight / 2 - 120);
  EXPECT_NEAR(form[0], 0x2C, 12);
  EXPECT_NEAR(form[2], 0x40, 12);

  // Sent: the form gives way to the notice that says so, with its blue OK button below the message.
  ASSERT_TRUE(tw.driver.Click(kForm + "sendButton"));
  tw.loop.Step(2);
  pixels = Tests::DrawInterface(renderer, *tw.ui, {0.3f, 0.5f, 0.3f, 1}, &icons);
  ASSERT_TRUE(Tests::SaveShot(pixels, "rate-us-window", "rate-us-feedback-sent.png"));
  EXPECT_EQ(tw.driver.Text(std::string(Tests::RateUs::kWindow) + "/Feedback/Sent/message"),
            "Thank you! Your message has been sent.");
  const auto ok = pixels.At(kGameWidth / 2 - 100, kGameHeight / 2 + 150 - 40 - 10);
  EXPECT_NEAR(ok[0], 0x3F, 16);
  EXPECT_NEAR(ok[2], 0xC4, 16);
}

}  // namespace
