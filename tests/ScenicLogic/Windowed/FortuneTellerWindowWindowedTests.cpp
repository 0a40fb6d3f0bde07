/*
 * Draws the fortune teller's window over an empty scene in an SDL window and judges it by a few
 * pixels. The bed gets its font metrics and screen size from the renderer before the window opens,
 * so that the layout is made for the screen it is drawn on. A click starts the wheel, the loop
 * runs on, and the interface is painted into a draw list, rendered and read back. Without a
 * display the test is skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Rendering/UiDrawList.h"
#include "Engine/Ui/UiPainter.h"
#include "PixelChecks.h"
#include "Platform/Sdl/GlRenderer.h"
#include "ScenicLogic/FortuneTellerBed.h"
#include "ScenicLogic/InterfaceShot.h"

namespace TW::RH::Tests::Session {
namespace {

using TW::RH::Tests::kGameHeight;
using TW::RH::Tests::kGameWidth;

// The fortune teller's free wheel half a second into its spin, drawn over the dimmed battle.
TEST(FortuneTellerWindowWindowed, TheWheelIsDrawnMidSpin) {
  if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(
      Platform::Sdl::WindowDef{"RH fortune teller", kGameWidth, kGameHeight, false, false});
  Platform::Sdl::GlRenderer renderer(window, ContentDir());
  FortuneTellerBed bed(CL::Chapters::StageType::Start);
  bed.scenic.ui->SetFontMetrics(&renderer.Ui());
  bed.scenic.ui->SetScreen(renderer.ScreenPixels());
  bed.Open();
  ASSERT_NE(bed.Window(), nullptr);
  ASSERT_TRUE(bed.scenic.driver.Click(std::string(kWindow) + "Default/StartButton"));
  bed.scenic.loop.Advance(0.8);
  const float rotation = bed.Window()->DefaultPanel()->Rotation();
  // Guards the shot: a wheel already at rest would still pass the pixel checks below.
  ASSERT_TRUE(bed.Window()->DefaultPanel()->IsSpinning());

  Engine::Rendering::Camera camera;
  camera.background = {0.3f, 0.5f, 0.3f, 1};
  // The scene stays empty, so the camera's green background takes the battle's place behind the
  // window.
  Engine::Rendering::SceneDrawList scene;
  Engine::Rendering::UiDrawList uiList;
  Engine::Ui::PaintUi(*bed.scenic.ui, nullptr, uiList);
  renderer.Draw({&camera, &scene, &uiList});
  const auto pixels = renderer.ReadPixels();
  ASSERT_EQ(pixels.width, kGameWidth);
  ASSERT_TRUE(Tests::SaveShot(pixels, "fortune-window", "fortune-wheel.png"));
  std::cout << "fortune wheel at " << rotation << " degrees\n";

  // A corner shows the battle dimmed by the backdrop; the wheel's disc is dark at the window's centre
  // beside the hub.
  const auto corner = pixels.At(10, 10);
  // Undimmed, the background's green reads 0.5 * 255 = 127.5; the backdrop must bring it below 60%
  // of that, 76.5.
  EXPECT_LT(corner[1], 0.5 * 255 * 0.6) << "dimmed";
  const auto hub = pixels.At(kGameWidth / 2, kGameHeight / 2 - 10);
  EXPECT_GT(hub[0], 200) << "the gold hub";
}

}  // namespace
}  // namespace TW::RH::Tests::Session
