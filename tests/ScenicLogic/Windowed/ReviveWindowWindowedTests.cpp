#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "../Resurrection/ReviveWindowBed.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Rendering/UiDrawList.h"
#include "Engine/Ui/UiPainter.h"
#include "Platform/Sdl/GlRenderer.h"

#include <stb/stb_image_write.h>

namespace {

using namespace TW::RH;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

std::filesystem::path ScreenshotFolder() {
  if (const char* dir = std::getenv("RH_SCREENSHOT_DIR")) return dir;
  return std::filesystem::temp_directory_path() / ("rh-revive-window-" + std::to_string(::getpid()));
}

// The offer drawn two seconds into its countdown: the panel with the timer, the advert and the
// hard-currency buttons and the refusal, over the darkened battle.
TEST(ReviveWindowWindowed, TheOfferIsDrawnOverTheDarkenedBattle) {
  if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(
      Platform::Sdl::WindowDef{"RH revive window", kWidth, kHeight, false, false});
  Platform::Sdl::GlRenderer renderer(window, Tests::ContentDir());

  Tests::Session::ReviveWindowBed bed;
  bed.scenic.ui->SetFontMetrics(&renderer.Ui());
  bed.scenic.ui->SetScreen(renderer.ScreenPixels());
  bed.Veteran();
  bed.Die();
  bed.scenic.loop.Advance(2.0);
  ASSERT_TRUE(bed.Offered());
  ASSERT_EQ(bed.Timer(), "3");

  Engine::Rendering::Camera camera;
  camera.background = {0.3f, 0.5f, 0.3f, 1};
  Engine::Rendering::SceneDrawList scene;
  Engine::Rendering::UiDrawList uiList;
  Engine::Ui::PaintUi(*bed.scenic.ui, nullptr, uiList);
  renderer.Draw({&camera, &scene, &uiList});
  const auto pixels = renderer.ReadPixels();
  ASSERT_EQ(pixels.width, kWidth);
  const auto folder = ScreenshotFolder();
  std::filesystem::create_directories(folder);
  const auto file = folder / "revive-window.png";
  ASSERT_TRUE(
      stbi_write_png(file.c_str(), pixels.width, pixels.height, 4, pixels.rgba.data(), pixels.width * 4));
  std::cout << "screenshot: " << file.string() << "\n";

  // A corner shows the battle darkened by the backdrop; beside the timer the panel's own colour.
  const auto corner = pixels.At(10, 10);
  EXPECT_LT(corner[1], 0.5 * 255 * 0.6) << "darkened";
  EXPECT_GT(corner[1], 0) << "the battle shows through";
  const auto panel = pixels.At(kWidth / 2 + 250, kHeight / 2 - 120);
  EXPECT_NEAR(panel[0], 0x2A, 12);
  EXPECT_NEAR(panel[2], 0x30, 12);
}

}  // namespace
