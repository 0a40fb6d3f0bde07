#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "../Scenes/SceneTestBed.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Rendering/UiDrawList.h"
#include "Engine/Ui/UiPainter.h"
#include "Platform/Sdl/GlRenderer.h"
#include "ScenicLogic/SceneManagement/LoadingScreen/LoadingScreenController.h"
#include "ScenicLogic/SceneManagement/SceneManagementEvents.h"

#include <stb/stb_image_write.h>

namespace TW::RH::ScenicLogic::SceneManagement::LoadingScreen {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Where the picture goes: $RH_SCREENSHOT_DIR, else a folder of this run in the temporary folder.
std::filesystem::path ScreenshotFolder() {
  if (const char* dir = std::getenv("RH_SCREENSHOT_DIR")) return dir;
  return std::filesystem::temp_directory_path() / ("rh-loading-screen-" + std::to_string(::getpid()));
}

bool Near(std::array<uint8_t, 4> pixel, std::array<int, 3> rgb, int tolerance = 8) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(pixel[i] - rgb[i]) > tolerance) return false;
  return true;
}

TEST(LoadingScreenWindow, AtProgress50TheBarIsHalfFullUnderTheTitle) {
  if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(
      Platform::Sdl::WindowDef{"RH loading screen", kWidth, kHeight, false, false});
  Platform::Sdl::GlRenderer renderer(window, Tests::ContentDir());

  Tests::SceneTestBed bed;
  bed.ui->SetFontMetrics(&renderer.Ui());
  bed.ui->SetScreen(renderer.ScreenPixels());
  bed.Provide();
  ASSERT_NE(bed.sceneLoader->LoadScene("AppStart"), nullptr);
  bed.loop.Step();
  bed.bus->PushEvent(SceneUpdateLoadingProgressEvent(0));
  bed.bus->PushEvent(SceneShowLoaderEvent({}, LoadingScreenType::Progress, false));
  bed.bus->PushEvent(SceneUpdateLoadingProgressEvent(50));
  bed.Wait(0.6);

  Engine::Rendering::Camera camera;
  camera.background = {0, 0, 0, 1};
  Engine::Rendering::SceneDrawList scene;
  Engine::Rendering::UiDrawList uiList;
  Engine::Ui::PaintUi(*bed.ui, nullptr, uiList);
  renderer.Draw({&camera, &scene, &uiList});
  const auto pixels = renderer.ReadPixels();
  ASSERT_EQ(pixels.width, kWidth);

  const auto folder = ScreenshotFolder();
  std::filesystem::create_directories(folder);
  const auto file = folder / "loading-screen-50.png";
  ASSERT_TRUE(
      stbi_write_png(file.c_str(), pixels.width, pixels.height, 4, pixels.rgba.data(), pixels.width * 4));
  std::cout << "screenshot: " << file.string() << "\n";

  // The bar is 640 wide, centred, its inside 90..120 pixels above the bottom: the left half is filled.
  const int barY = kHeight - 105;
  const std::array<int, 3> fill{0xE8, 0xA9, 0x3A}, track{0x2A, 0x31, 0x42}, background{0x0E, 0x13, 0x20};
  EXPECT_TRUE(Near(pixels.At(kWidth / 2 - 200, barY), fill));
  EXPECT_TRUE(Near(pixels.At(kWidth / 2 - 10, barY), fill));
  EXPECT_TRUE(Near(pixels.At(kWidth / 2 + 10, barY), track));
  EXPECT_TRUE(Near(pixels.At(kWidth / 2 + 200, barY), track));
  EXPECT_TRUE(Near(pixels.At(20, 20), background));
  int titlePixels = 0;
  for (int y = kHeight / 2 - 130; y < kHeight / 2 - 40; ++y)
    for (int x = kWidth / 2 - 300; x < kWidth / 2 + 300; ++x)
      if (Near(pixels.At(x, y), {0xF2, 0xD2, 0x7A}, 40)) ++titlePixels;
  EXPECT_GT(titlePixels, 500) << "the title is drawn";
}

}  // namespace
}  // namespace TW::RH::ScenicLogic::SceneManagement::LoadingScreen
